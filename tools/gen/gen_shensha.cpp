// gen_shensha: the spirit-star rule files of the installation, GBK, from their reviewed UTF-8
// sources.
//
// Run:    gen_shensha SOURCE_DIR OUT_DIR
//         e.g. gen_shensha data/shensha build/data/shensha
// Reads:  SOURCE_DIR/{niangan,nianzhi,yuezhi,rigan,rizhi,rizhu,rizhus}.txt, UTF-8. Each line is
//         one rule exactly as the program reads it (src/bazi/shensha.h); the files cannot hold
//         comments, so the rules, their classical sources and the choices made are documented
//         in SOURCE_DIR/README.md.
// Writes: OUT_DIR/<same names>, the same lines in GBK with CR LF breaks, each written beside as
//         <name>.tmp and renamed when complete. The build installs them as <data dir>/shensha.
//
// The program reads whatever a line holds; this generator is stricter and stops, naming file
// and line, at anything a rule writer would not mean:
//   - an empty line, a tab, a character GBK cannot hold;
//   - a name that is not two Chinese characters followed by exactly one blank, or that occurs
//     a second time in the line (the reader would cut it out there too);
//   - more than 21 items, an empty item, a blank inside an item, an item without exactly one
//     ':', an empty or longer than ten-byte second part (the reader cuts it at ten bytes);
//   - a character outside the file's alphabet: stems as keys of niangan and rigan, branches
//     as keys of nianzhi, yuezhi and rizhi and of rizhu from line 6 on, whole sexagenary pairs
//     as keys of rizhu lines 1..5 and rizhus (where an empty key means every day); branches as
//     tested parts, stems or branches in yuezhi, pairs in rizhu and rizhus;
//   - a key repeated within one line, a star named on two lines (but for lines 3 and 4 of
//     nianzhi, which must be the two luck directions of one star);
//   - more than 14 lines in nianzhi or 7 in rizhi: the reader stops there.
#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/gbk_text.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::size_t kMaxItems = 21;        // the reader drops items past this
constexpr std::size_t kMaxTestedBytes = 10;  // GBK bytes of a second part the reader keeps

// What the parts of an item may hold.
enum class Alphabet { kStems, kBranches, kStemsOrBranches, kPairs };

struct FileSpec {
  const char* name;
  Alphabet key;            // lines 1..key_lines
  int key_lines;           // 0: all lines
  Alphabet later_key;      // lines after key_lines
  Alphabet tested;
  bool empty_key_allowed;
  int max_lines;           // 0: no limit
};

constexpr std::array<FileSpec, 7> kFiles = {{
    {"niangan.txt", Alphabet::kStems, 0, Alphabet::kStems, Alphabet::kBranches, false, 0},
    {"nianzhi.txt", Alphabet::kBranches, 0, Alphabet::kBranches, Alphabet::kBranches, false, 14},
    {"yuezhi.txt", Alphabet::kBranches, 0, Alphabet::kBranches, Alphabet::kStemsOrBranches, false, 0},
    {"rigan.txt", Alphabet::kStems, 0, Alphabet::kStems, Alphabet::kBranches, false, 0},
    {"rizhi.txt", Alphabet::kBranches, 0, Alphabet::kBranches, Alphabet::kBranches, false, 7},
    {"rizhu.txt", Alphabet::kPairs, 5, Alphabet::kBranches, Alphabet::kPairs, false, 0},
    {"rizhus.txt", Alphabet::kPairs, 0, Alphabet::kPairs, Alphabet::kPairs, true, 0},
}};

struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The UTF-8 characters of a text (the sources are checked to be GBK-encodable first, so every
// character here is one or more whole UTF-8 sequences).
std::vector<std::string> Characters(std::string_view utf8) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.emplace_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

bool IsOneOf(const std::string& c, std::string_view set) {
  return c.size() == 3 && set.find(c) != std::string_view::npos && set.find(c) % 3 == 0;
}

// The units of a part in its alphabet (characters, or pairs for kPairs); throws on anything else.
std::vector<std::string> Units(std::string_view part, Alphabet alphabet, std::string_view what) {
  const std::vector<std::string> chars = Characters(part);
  std::vector<std::string> units;
  if (alphabet == Alphabet::kPairs) {
    if (chars.size() % 2 != 0) throw BadLine(fmt::format("{} “{}” 不是成对的干支", what, part));
    for (std::size_t i = 0; i < chars.size(); i += 2) {
      const std::size_t stem = kStems.find(chars[i]);
      const std::size_t branch = kBranches.find(chars[i + 1]);
      if (!IsOneOf(chars[i], kStems) || !IsOneOf(chars[i + 1], kBranches) ||
          (stem / 3) % 2 != (branch / 3) % 2) {
        throw BadLine(fmt::format("{} “{}” 中的 “{}{}” 不是六十甲子之一", what, part, chars[i], chars[i + 1]));
      }
      units.push_back(chars[i] + chars[i + 1]);
    }
    return units;
  }
  for (const std::string& c : chars) {
    const bool ok = (alphabet == Alphabet::kStems && IsOneOf(c, kStems)) ||
                    (alphabet == Alphabet::kBranches && IsOneOf(c, kBranches)) ||
                    (alphabet == Alphabet::kStemsOrBranches && (IsOneOf(c, kStems) || IsOneOf(c, kBranches)));
    if (!ok) throw BadLine(fmt::format("{} “{}” 中的 “{}” 不属于本文件可用的字", what, part, c));
    units.push_back(c);
  }
  return units;
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Checks one line (1-based `number`) of `spec`; returns its star name.
std::string CheckLine(const FileSpec& spec, int number, const std::string& line) {
  if (line.empty()) throw BadLine("空行（每一行都是一条规则）");
  if (line.find('\t') != std::string::npos) throw BadLine("含制表符");
  const jilan::GbkText gbk = jilan::GbkText::FromUtf8(line);  // throws for a non-GBK character
  const std::string& bytes = gbk.bytes();
  const auto is_hanzi = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) >= 0x81; };
  if (bytes.size() < 6 || !is_hanzi(0) || !is_hanzi(2) || bytes[4] != ' ' || bytes[5] == ' ') {
    throw BadLine("行首应为两个汉字的星名和一个空格");
  }
  const std::string name = jilan::GbkText::FromBytes(bytes.substr(0, 4)).ToUtf8();
  // The reader cuts the five GBK bytes wherever they occur, even across characters.
  if (bytes.find(bytes.substr(0, 5), 5) != std::string::npos) {
    throw BadLine(fmt::format("星名 “{}” 在行内重复出现", name));
  }
  const std::string_view rest = std::string_view(line).substr(name.size() + 1);

  const std::vector<std::string_view> items = Split(rest, ',');
  if (items.size() > kMaxItems) throw BadLine(fmt::format("{} 项，超过 {} 项", items.size(), kMaxItems));
  const bool later = spec.key_lines > 0 && number > spec.key_lines;
  const Alphabet key_alphabet = later ? spec.later_key : spec.key;
  std::set<std::string> keys;
  for (const std::string_view item : items) {
    if (item.empty()) throw BadLine("有空项");
    if (item.find(' ') != std::string_view::npos) throw BadLine(fmt::format("项 “{}” 含空格", item));
    const std::vector<std::string_view> parts = Split(item, ':');
    if (parts.size() != 2) throw BadLine(fmt::format("项 “{}” 应含一个冒号", item));
    const std::string_view key = parts[0], tested = parts[1];
    if (tested.empty()) throw BadLine(fmt::format("项 “{}” 冒号后为空", item));
    if (jilan::GbkText::FromUtf8(tested).size() > kMaxTestedBytes) {
      throw BadLine(fmt::format("项 “{}” 冒号后超过 {} 字节", item, kMaxTestedBytes));
    }
    if (key.empty() && !spec.empty_key_allowed) throw BadLine(fmt::format("项 “{}” 冒号前为空", item));
    for (const std::string& unit : Units(key, key_alphabet, "键")) {
      if (!keys.insert(unit).second) throw BadLine(fmt::format("键 “{}” 在本行出现两次", unit));
    }
    Units(tested, spec.tested, "所查");
  }
  return name;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("无法读取 {}", path.string()));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Converts and checks one source file; returns its GBK text with CR LF breaks.
std::string Convert(const FileSpec& spec, const fs::path& source) {
  std::string text = ReadFile(source);
  if (text.empty()) throw std::runtime_error(fmt::format("{}：文件为空", source.string()));
  if (text.back() != '\n') throw std::runtime_error(fmt::format("{}：末行缺换行", source.string()));
  text.pop_back();
  const std::vector<std::string_view> lines = Split(text, '\n');
  if (spec.max_lines > 0 && static_cast<int>(lines.size()) > spec.max_lines) {
    throw std::runtime_error(
        fmt::format("{}：{} 行，程序只读前 {} 行", source.string(), lines.size(), spec.max_lines));
  }
  std::string out;
  std::vector<std::string> names;
  int number = 0;
  for (const std::string_view line : lines) {
    ++number;
    try {
      names.push_back(CheckLine(spec, number, std::string(line)));
      out += jilan::GbkText::FromUtf8(line).bytes() + "\r\n";
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("{}:{}: {}\n  {}", source.string(), number, e.what(), line));
    }
  }
  // 元辰 and the like: the reader takes line 3 for charts whose luck runs forward and line 4 for
  // the others, so the two lines must be one star's two versions.
  const bool paired = std::string_view(spec.name) == "nianzhi.txt";
  if (paired && (names.size() < 4 || names[2] != names[3])) {
    throw std::runtime_error(fmt::format("{}：第 3、4 行应为同一神煞的顺行、逆行两种", source.string()));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[i] == names[j] && !(paired && i == 2 && j == 3)) {
        throw std::runtime_error(
            fmt::format("{}：{} 见于第 {} 行和第 {} 行", source.string(), names[i], i + 1, j + 1));
      }
    }
  }
  return out;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  const fs::path tmp = fs::path(path).concat(".tmp");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error(fmt::format("无法写入 {}", tmp.string()));
  }
  fs::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: gen_shensha SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  try {
    const fs::path source_dir = argv[1];
    const fs::path out_dir = argv[2];
    fs::create_directories(out_dir);
    std::vector<std::string> converted;
    for (const FileSpec& spec : kFiles) converted.push_back(Convert(spec, source_dir / spec.name));
    // Written only when every file is sound, so a half-updated folder never lands.
    for (std::size_t i = 0; i < kFiles.size(); ++i) WriteFile(out_dir / kFiles[i].name, converted[i]);
  } catch (const std::exception& e) {
    fmt::print(stderr, "gen_shensha: {}\n", e.what());
    return 1;
  }
  return 0;
}

// gen_bihua: the stroke count of every GBK hanzi as name numerology (五格) counts it, for the
// table `bihua` of VelFile.
//
// Run:    gen_bihua UNIHAN_DIR OVERRIDES OUT
//         e.g. gen_bihua /usr/share/unicode data/bihua_overrides.tsv build/generated/tables/VelFile/bihua.tsv
// Writes: OUT, UTF-8, tab-separated: the line "hanzi<TAB>num", then one row per stroke count,
//         counts ascending, whose hanzi cell holds every character of that count in GBK code
//         order (so the first-level characters stand by pinyin, which is the order the name
//         suggestions list them in). tools/gen/gen_db.cpp loads it into VelFile.db. The
//         file is written beside as OUT.tmp and renamed when complete.
//
// Sources:
//   - Unihan, the Unicode Han Database, Unicode 15.0.0 (files dated 2022-08-01), as packaged
//     in Debian's unicode-data 15.0.0-1 under /usr/share/unicode:
//       Unihan_RadicalStrokeCounts.txt.bz2  kRSKangXi
//       Unihan_IRGSources.txt.bz2           kRSUnicode, kTotalStrokes, kIRG_TSource
//       Unihan_Variants.txt.bz2             kTraditionalVariant
//     Fields as defined in UAX #38, the version for Unicode 15.0.0
//     (https://www.unicode.org/reports/tr38/).
//     Licence: Unicode License, https://www.unicode.org/terms_of_use.html. Read through
//     `bzip2 -dc`, so bzip2 must be on the PATH.
//   - data/bihua_overrides.tsv: reviewed exceptions (hanzi, num, reason), see below.
//   - The set of characters: glibc's iconv for GBK (through jilan::GbkText).
//
// The rule, the 康熙字典 convention of name numerology:
//   1) Characters: every two-byte GBK code (lead 81..FE, trail 40..FE without 7F) that iconv
//      decodes to a CJK ideograph: the unified block, extension A, the compatibility
//      ideographs, and 〇 (U+3007). That is 20902 + 21 + 1 = 20924 characters; glibc decodes
//      none of the components at FE50..FEA0. jilan-cli data-check asks for the same set
//      (src/data/key_domains.cpp).
//   2) The numerals 一 二 三 四 五 六 七 八 九 十 count their value (1..10), whatever their
//      strokes; 百 and 千 are not numerals here and count their strokes.
//   3) Count the traditional form: the character's kTraditionalVariant. When Unihan lists
//      several, they are in code order, which says nothing about which is usual, so:
//      a) a character that lists itself and is a common traditional character in its own
//         right (Taiwan's CNS 11643 plane 1, kIRG_TSource T1-) keeps its own form: 后 6 not
//         後, 于 3 not 於, 余 7 not 餘, 范 11 not 範, 朱, 台, 里, 谷, 干;
//      b) otherwise the first listed other form that is in CNS plane 1 (刘 → 劉, 吴 → 吳,
//         发 → 發, 复 → 復), else the first listed other form.
//      The overrides mend the few where this picks a form names do not mean (云 for 雲, 当
//      taken as 噹).
//   4) Strokes of that form: kRSKangXi R.S (radical R of the 214 Kangxi radicals, S strokes
//      besides it), or the first kRSUnicode value when kRSKangXi is absent, and
//          count = strokes of the radical's full form (kKangxiRadicalLast below) + S.
//      So a radical counts as its full form wherever it stands compressed, since Unihan files
//      characters under the radical the dictionary does:
//          氵 as 水 4   江 85.3 → 7, 海 85.7 → 11     扌 as 手 4   打 64.2 → 6
//          忄 as 心 4   怡 61.5 → 9                  艹 as 艸 6   華 140.8 → 14, 英 → 11
//          辶 as 辵 7   道 162.9 → 16                王 as 玉 5   玲 96.5 → 10
//          礻 as 示 5   福 113.9 → 14                衤 as 衣 6   裕 145.7 → 13
//          月 as 肉 6 where it is the flesh radical: 胡 130.5 → 11; the moon radical stays 4:
//                       朋 74.4 → 8, 明 72.4 → 8
//          阝 left, under 阜 (170): 8   陳 170.8 → 16; right, under 邑 (163): 7   郭 163.8 → 15
//          犭 as 犬 4   猛 94.8 → 12                 罒 as 网 6   羅 122.14 → 20
//      A component inside the rest of the character keeps the strokes the dictionary gave it
//      (鴻 is 鳥 11 + 6 = 17, its 氵 counted 3): only the filing radical is expanded.
//   5) A character that is a radical, or a form of one, is filed with S = 0 or less and counts
//      just that: 王 is 96.-1, 5 - 1 = 4; 黃 201.0 → 12; 耂 125.-2 → 4.
//   6) With S > 0 the count is never less than the form's drawn strokes (kTotalStrokes, the
//      last value when there are two): the dictionary sometimes files a character under fewer
//      residual strokes than it has, or under a radical drawn fuller than its own form (求 and
//      泰 under 水 + 2 and + 5 though their 氺 takes 5: 7 and 10; 政 under 攴 + 4: 9; 露 under
//      雨 + 12: 21). The count is the larger of the two.
//   7) data/bihua_overrides.tsv replaces the count of the characters it lists; each row gives
//      its reason. It must stay small: a row that only repeats the rule's count, names a
//      character outside the set or lacks a reason stops the build. A character of the set
//      that Unihan has no data for (〇) must have a row there.
//
// Kangxi radicals' own strokes: radicals 1-6 have 1 stroke, 7-29 2, 30-60 3, 61-94 4, 95-117 5,
// 118-146 6, 147-166 7, 167-175 8, 176-186 9, 187-194 10, 195-200 11, 201-204 12, 205-208 13,
// 209-210 14, 211 15, 212-213 16, 214 17 (the dictionary's own order of radicals by strokes).
//
// Updating: point UNIHAN_DIR at a newer Unihan, rebuild, and review the changed rows of OUT
// against the previous ones. Should a later Unihan no longer carry kRSKangXi, every character
// falls back to kRSUnicode: check the radicals of rule 4 again. This revision: Unicode 15.0.0.
#include <fmt/core.h>
#include <fmt/os.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/gbk_text.h"

namespace {

// ---- Kangxi radicals ------------------------------------------------------------------

// kKangxiRadicalLast[n - 1] is the last radical number with n strokes.
constexpr std::array<int, 17> kKangxiRadicalLast = {6,   29,  60,  94,  117, 146, 166, 175, 186,
                                                    194, 200, 204, 208, 210, 211, 213, 214};

constexpr int KangxiRadicalStrokes(int radical) {
  for (std::size_t i = 0; i < kKangxiRadicalLast.size(); ++i)
    if (radical <= kKangxiRadicalLast[i]) return static_cast<int>(i) + 1;
  return 0;
}
static_assert(KangxiRadicalStrokes(1) == 1 && KangxiRadicalStrokes(85) == 4 && KangxiRadicalStrokes(96) == 5);
static_assert(KangxiRadicalStrokes(130) == 6 && KangxiRadicalStrokes(140) == 6 && KangxiRadicalStrokes(162) == 7);
static_assert(KangxiRadicalStrokes(163) == 7 && KangxiRadicalStrokes(170) == 8 && KangxiRadicalStrokes(214) == 17);

// ---- Text helpers ---------------------------------------------------------------------

class InputError : public std::runtime_error {
 public:
  InputError(const std::string& where, int line, const std::string& what)
      : std::runtime_error(fmt::format("{}:{}: {}", where, line, what)) {}
};

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<int> ParseInt(std::string_view s) {
  if (s.empty() || s.size() > 4) return std::nullopt;
  bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string Utf8(char32_t u) {
  std::string out;
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

// The code point of a text that is exactly one character of UTF-8's three-byte range, else 0
// (every character this table holds lies there).
char32_t SingleBmpCodePoint(std::string_view utf8) {
  if (utf8.size() != 3 || (utf8[0] & 0xF0) != 0xE0) return 0;
  return (char32_t(utf8[0] & 0x0F) << 12) | (char32_t(utf8[1] & 0x3F) << 6) | char32_t(utf8[2] & 0x3F);
}

// "U+4E00" → 0x4E00; 0 when malformed.
char32_t ParseCodePoint(std::string_view s) {
  if (s.size() < 6 || s.size() > 8 || s.substr(0, 2) != "U+") return 0;
  char32_t u = 0;
  for (char c : s.substr(2)) {
    const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return 0;
    u = u * 16 + static_cast<char32_t>(d);
  }
  return u;
}

// ---- Unihan ---------------------------------------------------------------------------

struct HanData {
  std::string rs_kangxi;        // kRSKangXi, "85.3"
  std::string rs_unicode;       // kRSUnicode, "85.3" or "182'.0", several separated by blanks
  std::string total_strokes;    // kTotalStrokes, "10" or "8 9"
  bool common_traditional = false;  // kIRG_TSource in CNS 11643 plane 1
  std::vector<char32_t> traditional;  // kTraditionalVariant, in Unihan's (code) order
};
using Unihan = std::unordered_map<char32_t, HanData>;

// Reads one Unihan_*.txt.bz2 file (lines "U+XXXX<TAB>field<TAB>value", # comments) into han.
void ReadUnihanFile(const std::filesystem::path& path, Unihan& han) {
  if (!std::filesystem::exists(path)) throw std::runtime_error(fmt::format("{}: no such file", path.string()));
  std::string quoted = "'";
  for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  FILE* pipe = popen(("bzip2 -dc < " + quoted).c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error(fmt::format("{}: cannot run bzip2", path.string()));
  const std::string where = path.filename().string();
  std::string line;
  int line_no = 0;
  int rows = 0;
  std::array<char, 4096> buf;
  auto handle = [&](const std::string& text) {
    ++line_no;
    if (text.empty() || text[0] == '#') return;
    const std::vector<std::string> f = Split(text, '\t');
    const char32_t u = f.size() == 3 ? ParseCodePoint(f[0]) : 0;
    if (u == 0) throw InputError(where, line_no, "not a Unihan record: " + text);
    const std::string& field = f[1];
    const std::string& value = f[2];
    if (field == "kRSKangXi") {
      han[u].rs_kangxi = value;
    } else if (field == "kRSUnicode") {
      han[u].rs_unicode = value;
    } else if (field == "kTotalStrokes") {
      han[u].total_strokes = value;
    } else if (field == "kIRG_TSource") {
      han[u].common_traditional = value.rfind("T1-", 0) == 0;
    } else if (field == "kTraditionalVariant") {
      for (const std::string& v : Split(value, ' ')) {
        const char32_t t = ParseCodePoint(v);
        if (t == 0) throw InputError(where, line_no, "bad code point in kTraditionalVariant: " + v);
        han[u].traditional.push_back(t);
      }
    } else {
      return;
    }
    ++rows;
  };
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe) != nullptr) {
    line += buf.data();
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      handle(line);
      line.clear();
    }
  }
  if (!line.empty()) handle(line);
  const int status = pclose(pipe);
  if (status != 0) throw std::runtime_error(fmt::format("{}: bzip2 failed (status {})", path.string(), status));
  if (rows == 0) throw std::runtime_error(fmt::format("{}: none of the expected fields", path.string()));
}

Unihan ReadUnihan(const std::filesystem::path& dir) {
  Unihan han;
  for (const char* file : {"Unihan_RadicalStrokeCounts.txt.bz2", "Unihan_IRGSources.txt.bz2", "Unihan_Variants.txt.bz2"})
    ReadUnihanFile(dir / file, han);
  return han;
}

// ---- The characters -------------------------------------------------------------------

struct Hanzi {
  std::string gbk;  // two bytes
  char32_t code;
};

bool IsIdeograph(char32_t u) {
  return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF) || u == 0x3007;
}

std::vector<Hanzi> GbkHanzi() {
  std::vector<Hanzi> all;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      std::string utf8;
      try {
        utf8 = jilan::GbkText::FromBytes(bytes).ToUtf8();
      } catch (const jilan::EncodingError&) {
        continue;  // a code GBK leaves unassigned
      }
      const char32_t u = SingleBmpCodePoint(utf8);
      if (IsIdeograph(u)) all.push_back({std::move(bytes), u});
    }
  return all;
}

// ---- The count ------------------------------------------------------------------------

// The numerals one to ten count their value (rule 2).
int NumeralValue(char32_t u) {
  static const std::map<char32_t, int> kNumerals = {{U'一', 1}, {U'二', 2}, {U'三', 3}, {U'四', 4}, {U'五', 5},
                                                   {U'六', 6}, {U'七', 7}, {U'八', 8}, {U'九', 9}, {U'十', 10}};
  const auto it = kNumerals.find(u);
  return it == kNumerals.end() ? 0 : it->second;
}

// The form whose strokes are counted (rule 3).
char32_t TraditionalForm(char32_t u, const Unihan& han) {
  const auto it = han.find(u);
  if (it == han.end() || it->second.traditional.empty()) return u;
  const std::vector<char32_t>& forms = it->second.traditional;
  const bool lists_itself = std::find(forms.begin(), forms.end(), u) != forms.end();
  if (lists_itself && it->second.common_traditional) return u;
  auto common = [&](char32_t t) {
    const auto d = han.find(t);
    return d != han.end() && d->second.common_traditional;
  };
  for (char32_t t : forms)
    if (t != u && common(t)) return t;
  for (char32_t t : forms)
    if (t != u) return t;
  return u;
}

// Rules 4 to 6 for one form; 0 when Unihan lacks what the rule needs.
int KangxiStrokes(char32_t form, const Unihan& han) {
  const auto it = han.find(form);
  if (it == han.end()) return 0;
  const HanData& d = it->second;
  std::string rs = d.rs_kangxi.empty() ? Split(d.rs_unicode, ' ').front() : d.rs_kangxi;
  const std::size_t dot = rs.find('.');
  if (dot == std::string::npos) return 0;
  std::string radical_text = rs.substr(0, dot);
  // A trailing ' marks a simplified radical form (纟 of 糸): it counts as the full radical,
  // like every other compressed form.
  while (!radical_text.empty() && radical_text.back() == '\'') radical_text.pop_back();
  const std::optional<int> radical = ParseInt(radical_text);
  const std::optional<int> residual = ParseInt(std::string_view(rs).substr(dot + 1));
  if (!radical || !residual || *radical < 1 || *radical > 214) return 0;
  const int by_radical = KangxiRadicalStrokes(*radical) + *residual;  // 1..64
  if (*residual <= 0) return by_radical;
  const std::vector<std::string> totals = Split(d.total_strokes, ' ');
  const std::optional<int> drawn = ParseInt(totals.back());
  return std::max(by_radical, drawn.value_or(0));
}

// ---- Overrides ------------------------------------------------------------------------

struct Override {
  int num;
  int line;
};

// Reads the override file: header "hanzi num reason", lines starting with # are comments.
std::map<char32_t, Override> ReadOverrides(const std::filesystem::path& path, const std::set<char32_t>& charset) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error(fmt::format("{}: cannot open", path.string()));
  std::string text;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), file)) > 0) text.append(buf.data(), n);
  std::fclose(file);

  const std::string where = path.string();
  std::map<char32_t, Override> overrides;
  bool header_seen = false;
  int line_no = 0;
  for (std::string line : Split(text, '\n')) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Split(line, '\t');
    if (!header_seen) {
      if (f != std::vector<std::string>{"hanzi", "num", "reason"})
        throw InputError(where, line_no, "the header must be: hanzi num reason");
      header_seen = true;
      continue;
    }
    if (f.size() != 3) throw InputError(where, line_no, fmt::format("3 fields expected, found {}", f.size()));
    const char32_t u = SingleBmpCodePoint(f[0]);
    if (u == 0 || charset.count(u) == 0)
      throw InputError(where, line_no, "not one GBK hanzi: " + f[0]);
    const std::optional<int> num = ParseInt(f[1]);
    if (!num || *num < 1 || *num > 99) throw InputError(where, line_no, "num must be 1..99: " + f[1]);
    if (f[2].find_first_not_of(' ') == std::string::npos) throw InputError(where, line_no, "no reason given");
    if (!overrides.emplace(u, Override{*num, line_no}).second)
      throw InputError(where, line_no, "second row for " + f[0]);
  }
  if (!header_seen) throw InputError(where, line_no, "no header line");
  return overrides;
}

// ---- Main -----------------------------------------------------------------------------

void Run(const std::filesystem::path& unihan_dir, const std::filesystem::path& overrides_path,
         const std::filesystem::path& out) {
  const std::vector<Hanzi> hanzi = GbkHanzi();
  std::set<char32_t> charset;
  for (const Hanzi& h : hanzi) charset.insert(h.code);
  // The overrides first: a mistake there shows before the slow read of Unihan.
  const std::map<char32_t, Override> overrides = ReadOverrides(overrides_path, charset);
  const Unihan han = ReadUnihan(unihan_dir);

  // One row per stroke count, its characters in GBK code order: the name tools list every
  // character of a count from one row, and the stroke lookup finds a character inside it.
  std::map<int, std::string> by_count;
  for (const Hanzi& h : hanzi) {
    int num = NumeralValue(h.code);
    if (num == 0) num = KangxiStrokes(TraditionalForm(h.code, han), han);
    const auto o = overrides.find(h.code);
    if (o != overrides.end()) {
      if (o->second.num == num)
        throw InputError(overrides_path.string(), o->second.line,
                         fmt::format("{} already counts {} by the rule; drop the row", Utf8(h.code), num));
      num = o->second.num;
    }
    if (num <= 0)
      throw std::runtime_error(fmt::format("{} (U+{:04X}): Unihan gives no radical and strokes; add it to {}",
                                           Utf8(h.code), static_cast<unsigned>(h.code), overrides_path.string()));
    by_count[num] += Utf8(h.code);
  }
  std::string tsv = "hanzi\tnum\n";
  for (const auto& [num, chars] : by_count) tsv += fmt::format("{}\t{}\n", chars, num);

  std::filesystem::create_directories(out.parent_path());
  const std::filesystem::path tmp = out.string() + ".tmp";
  {
    auto file = fmt::output_file(tmp.string());
    file.print("{}", tsv);
  }
  std::filesystem::rename(tmp, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: gen_bihua UNIHAN_DIR OVERRIDES OUT\n");
    return 2;
  }
  try {
    Run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_bihua: %s\n", e.what());
    return 1;
  }
  return 0;
}

// gen_personality: the personality sketches (性格简评) of the Bazi report, compiled into the
// program as a table of GBK texts.
//
// Run:    gen_personality OUT.cpp TSV [TSV ...]
//         e.g. gen_personality build/generated/personality_table.cpp data/texts/personality.tsv
// Reads:  UTF-8, tab-separated, the header line "slot<TAB>text", then one row per slot, in any
//         order and spread over any number of files (the rows of all files together form the
//         table):
//           slot  1..31 for the day of the month, or month * 100 + day for a date of a leap
//                 year (101 .. 1231, 229 included);
//           text  the reviewed text, converted to GBK here.
// Writes: OUT.cpp, the definition of jilan::tables::kPersonalitySlots (src/bazi/
//         personality_table.h, whose slot count this program reads), compiled into jilan_bazi.
//         The file is written beside as OUT.cpp.tmp and renamed when complete.
//
// Sources: data/texts/personality.tsv, texts written for this program.
//
// The build stops, naming file and line, on anything the table must not hold:
//   - a line that is not two fields, a malformed or unknown slot, a second row for a slot;
//   - a text that is empty, does not convert to GBK, holds a control character, begins with
//     a blank or ends with more than one;
//   - a day-of-month text (slots 1..31) outside 69..134 GBK bytes, or punctuated with
//     anything but ASCII "," and "." (blanks allowed; no full-width symbols, no other ASCII);
//   - a date text outside 63..244 GBK bytes, or holding ASCII other than one closing blank
//     (its punctuation is full-width);
// and, once every file is read, on any slot of 1..31 or date of a leap year left without
// a text, listing them all.
#include <fmt/core.h>
#include <fmt/os.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bazi/personality_table.h"
#include "text/gbk_text.h"

namespace {

using jilan::tables::kPersonalitySlotCount;

// GBK byte lengths the report's layout was made for, both ends inclusive.
constexpr std::size_t kDayTextMin = 69, kDayTextMax = 134;    // slots 1..31
constexpr std::size_t kDateTextMin = 63, kDateTextMax = 244;  // slots 101..1231

class InputError : public std::runtime_error {
 public:
  InputError(const std::string& where, int line, const std::string& what)
      : std::runtime_error(fmt::format("{}:{}: {}", where, line, what)) {}
};

// Days of `month` in a leap year: the table has a text for 29 February.
constexpr int DaysInLeapYearMonth(int month) {
  constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[static_cast<std::size_t>(month - 1)];
}

constexpr bool IsDaySlot(int slot) { return slot >= 1 && slot <= 31; }

constexpr bool IsDateSlot(int slot) {
  const int month = slot / 100, day = slot % 100;
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInLeapYearMonth(month);
}
static_assert(IsDateSlot(101) && IsDateSlot(131) && IsDateSlot(229) && IsDateSlot(1231));
static_assert(!IsDateSlot(100) && !IsDateSlot(230) && !IsDateSlot(431) && !IsDateSlot(1301));
static_assert(IsDateSlot(kPersonalitySlotCount - 1) && !IsDateSlot(kPersonalitySlotCount));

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

// Digits only, no sign, no leading zero: the slot column as written.
std::optional<int> ParseSlot(std::string_view s) {
  if (s.empty() || s.size() > 4 || s[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A two-byte GBK character whose lead byte lies in rows A1..A9 is a symbol (full-width
// punctuation, letters, box drawing); hanzi live elsewhere.
bool IsGbkSymbol(unsigned char lead) { return lead >= 0xA1 && lead <= 0xA9; }

// Why a GBK text does not fit its slot, or nothing when it does.
std::optional<std::string> Misfit(int slot, const std::string& gbk) {
  if (gbk.empty()) return "empty text";
  if (gbk.front() == ' ') return "the text begins with a blank";
  if (gbk.size() >= 2 && gbk[gbk.size() - 1] == ' ' && gbk[gbk.size() - 2] == ' ')
    return "the text ends with more than one blank";
  const bool day = IsDaySlot(slot);
  const auto [min, max] = day ? std::pair(kDayTextMin, kDayTextMax) : std::pair(kDateTextMin, kDateTextMax);
  if (gbk.size() < min || gbk.size() > max)
    return fmt::format("{} GBK bytes; a {} text has {}..{}", gbk.size(), day ? "day-of-month" : "date", min, max);
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    if (c >= 0x80) {
      if (day && IsGbkSymbol(c))
        return fmt::format("full-width symbol at byte {}; day-of-month texts use ASCII \",\" and \".\"", i + 1);
      ++i;  // the trail byte of a two-byte character
      continue;
    }
    if (c < 0x20) return fmt::format("control character at byte {}", i + 1);
    if (day) {
      if (c != ',' && c != '.' && c != ' ')
        return fmt::format("'{}' at byte {}; day-of-month texts use ASCII \",\" and \".\" only", char(c), i + 1);
    } else if (!(c == ' ' && i + 1 == gbk.size())) {
      return fmt::format("ASCII '{}' at byte {}; date texts use full-width punctuation", char(c), i + 1);
    }
  }
  return std::nullopt;
}

struct Row {
  std::string gbk;
  std::string where;  // file:line, for the duplicate message
};

void ReadTsv(const std::filesystem::path& path, std::array<std::optional<Row>, kPersonalitySlotCount>& rows) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot open", path.string()));
  std::ostringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  if (text.empty() || text.back() != '\n') throw InputError(path.string(), 1, "empty file, or the last line lacks its newline");
  text.pop_back();

  const std::string where = path.string();
  int line_no = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++line_no;
    if (line.find('\r') != std::string::npos) throw InputError(where, line_no, "carriage return: save with LF line ends");
    const std::vector<std::string> f = Split(line, '\t');
    if (line_no == 1) {
      if (f != std::vector<std::string>{"slot", "text"}) throw InputError(where, line_no, "the header must be: slot text");
      continue;
    }
    if (f.size() != 2) throw InputError(where, line_no, fmt::format("2 fields expected, found {}", f.size()));
    const std::optional<int> slot = ParseSlot(f[0]);
    if (!slot || !(IsDaySlot(*slot) || IsDateSlot(*slot)))
      throw InputError(where, line_no, fmt::format("not a slot: \"{}\" (1..31, or month * 100 + day of a leap year)", f[0]));
    std::string gbk;
    try {
      gbk = jilan::GbkText::FromUtf8(f[1]).bytes();
    } catch (const jilan::EncodingError& e) {
      throw InputError(where, line_no, fmt::format("slot {}: {}", *slot, e.what()));
    }
    if (const auto why = Misfit(*slot, gbk)) throw InputError(where, line_no, fmt::format("slot {}: {}", *slot, *why));
    std::optional<Row>& row = rows[static_cast<std::size_t>(*slot)];
    if (row) throw InputError(where, line_no, fmt::format("slot {} has a row already, at {}", *slot, row->where));
    row = Row{std::move(gbk), fmt::format("{}:{}", where, line_no)};
  }
}

// One C++ string literal per line, at most `width` bytes of text each. Octal escapes are
// always three digits, so a digit after one can never be read as part of it.
std::string Literal(std::string_view bytes, std::size_t width) {
  std::string out;
  for (std::size_t start = 0; start < bytes.size(); start += width) {
    out += start == 0 ? "\"" : "\n     \"";
    for (char ch : bytes.substr(start, width)) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += ch;
      } else if (c >= 0x20 && c < 0x7F) {
        out += ch;
      } else {
        out += fmt::format("\\{:03o}", c);
      }
    }
    out += '"';
  }
  return out;
}

std::string Render(const std::array<std::optional<Row>, kPersonalitySlotCount>& rows,
                   const std::vector<std::filesystem::path>& inputs) {
  std::string names;
  for (const auto& p : inputs) names += (names.empty() ? "" : ", ") + p.filename().string();
  std::string out = fmt::format(
      "// generated by tools/gen/gen_personality.cpp from {}; do not edit\n"
      "// Rebuilding the project reruns it. Texts are GBK bytes; slot numbers in the comments.\n\n"
      "#include \"bazi/personality_table.h\"\n\n"
      "namespace jilan::tables {{\n\n"
      "const std::array<std::string_view, kPersonalitySlotCount> kPersonalitySlots = {{{{\n",
      names);
  for (int slot = 0; slot < kPersonalitySlotCount; ++slot) {
    const std::optional<Row>& row = rows[static_cast<std::size_t>(slot)];
    if (!row) {
      out += "    {},\n";
      continue;
    }
    out += fmt::format("    // {}\n    {{{}, {}}},\n", slot, Literal(row->gbk, 48), row->gbk.size());
  }
  out += "}};\n\n}  // namespace jilan::tables\n";
  return out;
}

void Run(const std::filesystem::path& out, const std::vector<std::filesystem::path>& inputs) {
  std::array<std::optional<Row>, kPersonalitySlotCount> rows;
  for (const auto& path : inputs) ReadTsv(path, rows);

  std::string missing;
  int missing_count = 0;
  for (int slot = 1; slot < kPersonalitySlotCount; ++slot) {
    if ((IsDaySlot(slot) || IsDateSlot(slot)) && !rows[static_cast<std::size_t>(slot)]) {
      missing += fmt::format(" {}", slot);
      ++missing_count;
    }
  }
  if (missing_count > 0)
    throw std::runtime_error(fmt::format("{} slot(s) without a text:{}", missing_count, missing));

  std::filesystem::create_directories(out.parent_path());
  const std::filesystem::path tmp = out.string() + ".tmp";
  {
    auto file = fmt::output_file(tmp.string());
    file.print("{}", Render(rows, inputs));
  }
  std::filesystem::rename(tmp, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gen_personality OUT.cpp TSV [TSV ...]\n");
    return 2;
  }
  try {
    Run(argv[1], std::vector<std::filesystem::path>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_personality: %s\n", e.what());
    return 1;
  }
  return 0;
}

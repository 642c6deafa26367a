// Dates as text: one fixed format, year-month-day with "-", whatever the system locale says.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "calendar/day_number.h"

namespace jilan {
namespace {

// Reads 1..max_digits ASCII digits from the front of text and removes them; nullopt when
// there is no digit or too many. Signs and blanks are not digits.
std::optional<int> TakeNumber(std::string_view& text, std::size_t max_digits) {
  std::size_t n = 0;
  int value = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
    if (++n > max_digits) return std::nullopt;
    value = value * 10 + (text[n - 1] - '0');
  }
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeDash(std::string_view& text) {
  if (text.empty() || text.front() != '-') return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<CivilDate> ParseDate(std::string_view text) {
  const auto year = TakeNumber(text, 4);
  if (!year || !TakeDash(text)) return std::nullopt;
  const auto month = TakeNumber(text, 2);
  if (!month || !TakeDash(text)) return std::nullopt;
  const auto day = TakeNumber(text, 2);
  if (!day || !text.empty()) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  // There is no year 0 in the civil count; the toolkit's date range starts at year 1.
  if (date.year < 1 || !date.ok()) return std::nullopt;
  return date;
}

std::string FormatDateLong(CivilDate d) { return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day); }

std::string FormatDateShort(CivilDate d) { return fmt::format("{:04}-{}-{}", d.year, d.month, d.day); }

std::string FormatDateTime(DateTime t) {
  const int s = t.second_of_day();  // [0, 86399]
  return FormatDateLong(CivilFromDays(t.day())) +
         fmt::format(" {:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

}  // namespace jilan

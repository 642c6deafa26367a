// Row: access to a looked-up row's values by position, by name and as numbers.
#include "data/row.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace jilan {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Reads exactly `digits` ASCII digits from the front of text.
std::optional<int> TakeDigits(std::string_view& text, std::size_t digits) {
  if (text.size() < digits) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(digits);
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

Row::Row(std::shared_ptr<const ColumnNames> names, std::vector<GbkText> values)
    : names_(std::move(names)), values_(std::move(values)) {}

const GbkText& Row::operator[](std::string_view column) const {
  if (names_) {
    for (std::size_t i = 0; i < names_->size() && i < values_.size(); ++i) {
      if (SameName((*names_)[i], column)) return values_[i];
    }
  }
  throw std::out_of_range("no column " + std::string(column) + " in this lookup");
}

double Row::Number(std::size_t column) const {
  const std::string& text = values_.at(column).bytes();
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

std::int64_t Row::Int(std::size_t column) const {
  const double value = Number(column);
  constexpr double kLimit = 9.2e18;  // inside int64's range, far beyond any stored count
  if (value > kLimit || value < -kLimit) return 0;
  return static_cast<std::int64_t>(value);
}

std::optional<DateTime> Row::Moment(std::size_t column) const {
  std::string_view text = values_.at(column).bytes();
  const auto year = TakeDigits(text, 4);
  if (!year || !TakeChar(text, '-')) return std::nullopt;
  const auto month = TakeDigits(text, 2);
  if (!month || !TakeChar(text, '-')) return std::nullopt;
  const auto day = TakeDigits(text, 2);
  if (!day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (!date.ok()) return std::nullopt;
  if (text.empty()) return DateTime::FromDay(DaysFromCivil(date));
  std::optional<int> hour, minute, second;
  if (!TakeChar(text, ' ') || !(hour = TakeDigits(text, 2)) || !TakeChar(text, ':') ||
      !(minute = TakeDigits(text, 2)) || !TakeChar(text, ':') || !(second = TakeDigits(text, 2)) ||
      !text.empty() || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return DateTime::FromDay(DaysFromCivil(date), *hour, *minute, *second);
}

}  // namespace jilan

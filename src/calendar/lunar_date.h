// LunarDate: a date of the Chinese lunisolar calendar.
#pragma once

#include <compare>
#include <ostream>

namespace jilan {

struct LunarDate {
  int year = 0;          // lunar year, named after the Gregorian year in which its first day falls
  int month = 0;         // 1..12; a leap month carries the number of the month it follows; 0 = no date
  bool is_leap = false;  // placed after month, so a leap month sorts right after its namesake
  int day = 0;           // 1..30
  constexpr bool ok() const noexcept { return month != 0; }
  friend constexpr auto operator<=>(const LunarDate&, const LunarDate&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const LunarDate& d) {
  if (!d.ok()) return os << "(no lunar date)";
  return os << d.year << '-' << (d.is_leap ? "leap " : "") << d.month << '-' << d.day;
}

}  // namespace jilan

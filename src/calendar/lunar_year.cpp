// Lengths of lunar years and months, read from the generated month rows.
//
// The answers mean what the classic 16-bit year words say (a year's days, its leap month,
// the leap month's days, an ordinary month's days), but come from the astronomical months,
// so they hold for every tabulated lunar year, not only 1900..2100.
#include <algorithm>

#include "calendar/calendar.h"
#include "calendar/calendar_tables.h"

namespace jilan {

using namespace tables;

// LunarYearDays: days from month 1 of `year` to month 1 of the next year.
// Returned: 353..385; 0 for a year outside the tables.
int LunarYearDays(int year) {
  if (!HasLunarYear(year)) return 0;
  return kLunarMonths[LunarYearOf(year + 1).first_month].first_day -
         kLunarMonths[LunarYearOf(year).first_month].first_day;
}

// LeapMonthOf: the number of the year's leap month, 1..12, or 0 (also outside the tables).
int LeapMonthOf(int year) { return HasLunarYear(year) ? LunarYearOf(year).leap_month : 0; }

// LeapMonthDays: 29 or 30, or 0 when the year has no leap month.
int LeapMonthDays(int year) {
  const int leap = LeapMonthOf(year);
  return leap == 0 ? 0 : MonthLength(MonthRowOf(year, leap, true));
}

// LunarMonthDays: days of the ordinary month `month` of `year`, 29 or 30.
// Notes: 1) A month of 1 or below answers for month 1, as the year-word lookup always did.
//        2) A month above 12 or a year outside the tables gives 0.
int LunarMonthDays(int year, int month) {
  if (!HasLunarYear(year) || month > 12) return 0;
  return MonthLength(MonthRowOf(year, std::max(month, 1), false));
}

}  // namespace jilan

// LunarToSolar and IsValidLunarDate: Chinese lunar date to Gregorian day, and the range test
// it applies.
//
// Given:    date  LunarDate  lunar year, month, leap flag, day (Note 1)
// Returned: LunarToSolar: the civil day (Beijing time), or kNoSolarDate (0001-01-01) when
//           IsValidLunarDate rejects the date; IsValidLunarDate: whether the date exists.
// Notes:    1) Only lunar years 1901..2099 are accepted, though 1900 and 2100 convert the
//              other way: the input panel has always offered that range. Month 1..12, day
//              1..30, within the month's length; a leap date only in the year's leap month.
// References: GB/T 33661-2017 《农历的编算和颁行》, its computation rules (applied by the
//             generator that built the tables).
#include "calendar/calendar.h"
#include "calendar/calendar_tables.h"

namespace jilan {

using namespace tables;

static_assert(kFirstLunarYear <= kFirstValidLunarYear && kLastValidLunarYear <= kLastLunarYear);

namespace {

bool ExistsInYears(const LunarDate& date, int first_year, int last_year) {
  if (date.year < first_year || date.year > last_year) return false;
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30) return false;
  if (date.is_leap && date.month != LunarYearOf(date.year).leap_month) return false;
  return date.day <= MonthLength(MonthRowOf(date.year, date.month, date.is_leap));
}

DayNumber DayOf(const LunarDate& date) {
  return DayNumber(kLunarMonths[MonthRowOf(date.year, date.month, date.is_leap)].first_day +
                   date.day - 1);
}

}  // namespace

int FirstLunarYear() noexcept { return kFirstLunarYear; }
int LastLunarYear() noexcept { return kLastLunarYear; }

bool IsValidLunarDate(const LunarDate& date) {
  return ExistsInYears(date, kFirstValidLunarYear, kLastValidLunarYear);
}

DayNumber LunarToSolar(const LunarDate& date) {
  return IsValidLunarDate(date) ? DayOf(date) : kNoSolarDate;
}

DayNumber LunarToSolarInTables(const LunarDate& date) {
  return ExistsInYears(date, kFirstLunarYear, kLastLunarYear) ? DayOf(date) : kNoSolarDate;
}

}  // namespace jilan

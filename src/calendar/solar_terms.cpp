// The 24 solar terms: their moments, and the term that falls on a civil day.
//
// Moments are the astronomical ones (the Sun's apparent longitude reaching 15°·k), in Beijing
// time to the second, tabulated for the Gregorian years FirstTermYear()..LastTermYear().
// A term "falls on" the civil day of its moment. Terms 2k and 2k+1 always lie in Gregorian
// month k+1; the generator checks this, and the lookups rely on it.
#include "calendar/calendar.h"
#include "calendar/calendar_tables.h"

namespace jilan {

using namespace tables;

static_assert(kTermsPerYear == kTermCount);

int FirstTermYear() noexcept { return kFirstTermYear; }
int LastTermYear() noexcept { return kLastTermYear; }

// SolarTermTime: moment of term `index` (0 小寒 .. 23 冬至) of Gregorian year `year`.
// Returned: Beijing time to the second; DateTime{} for a year or index outside the tables.
DateTime SolarTermTime(int year, int index) {
  if (year < kFirstTermYear || year > kLastTermYear || index < 0 || index >= kTermsPerYear)
    return {};
  return DateTime{kSolarTermSeconds[(year - kFirstTermYear) * kTermsPerYear + index]};
}

// SolarTermIndexOn: index of the term falling on civil day `day`, or -1 (also outside the
// tables). Two terms never share a day: they are more than 14 days apart.
int SolarTermIndexOn(DayNumber day) {
  const CivilDate c = CivilFromDays(day);
  if (c.year < kFirstTermYear || c.year > kLastTermYear) return -1;
  const int first = 2 * (c.month - 1);
  const std::int64_t* t = &kSolarTermSeconds[(c.year - kFirstTermYear) * kTermsPerYear + first];
  if (DateTime{t[0]}.day() == day) return first;
  if (DateTime{t[1]}.day() == day) return first + 1;
  return -1;
}

// SolarTermOn: name of the term falling on `day` ("立春"), or the empty text.
GbkText SolarTermOn(DayNumber day) {
  const int index = SolarTermIndexOn(day);
  return index < 0 ? GbkText() : SolarTermName(index);
}

}  // namespace jilan

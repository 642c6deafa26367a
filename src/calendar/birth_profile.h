// The birth profile: the facts the readings state about a person in a fixed form (Western
// sign, cyclic year name, age) and the one-line personal header of the name and
// constellation readings.
#pragma once

#include "calendar/birth_input.h"
#include "calendar/day_number.h"
#include "text/gbk_text.h"

namespace jilan {

// SignOfDate: Western sign of a Gregorian date.
// Given:    date  CivilDate  Gregorian date (Note 1)
// Returned: the sign, exactly three characters (six bytes), e.g. 摩羯座; the empty text for a
//           date with !ok().
// Notes:    1) Only month and day count; 12-22..01-19 is 摩羯座, 11-22..12-21 射手座, and 02-29
//              falls in 双鱼座 (02-19..03-20). The readings use the text as a lookup key, so no
//              byte may be added around it.
GbkText SignOfDate(CivilDate date);

// CyclicYearName: stem and branch of a lunar year numbered like the Gregorian year in which it
// starts, e.g. 甲辰 for 2024. Years before 1864 give the empty text.
GbkText CyclicYearName(int year);

// AgeInYearText: a person's age in a year, as the Bazi reports print it.
// Given:    year        int  the Gregorian year asked about
//           lunar_year  int  the person's lunar birth year (BirthInput::lunar_year as a number)
// Returned: year − lunar_year and 岁, with a "0" in front when the difference is below 10:
//           05岁, 10岁, 100岁. The "0" is put in front of a negative difference too (0-1岁),
//           which the reports never ask for.
GbkText AgeInYearText(int year, int lunar_year);

// ReportHeaderLine: the personal line that opens the name and constellation readings.
// Given:    input         BirthInput  a validated input (Note 1)
//           current_year  int         this year on the user's clock (Note 2)
// Returned: e.g. 张三,你今年:34岁,您出生于公历 1990年01月05日0点  农历 己巳(蛇年)十二月初九 生肖:蛇 星座:摩羯座
//           (two blanks after 点); the empty text when input.solar_date_text is not a date.
// Notes:    1) The line is built from the texts of the input; month and day are always
//              printed with two digits, the hour is bytes 4..5 of the hour item.
//           2) The age is the plain difference of the Gregorian years: no birthday test, no
//              lunar counting; a birth year after current_year gives a negative age.
GbkText ReportHeaderLine(const BirthInput& input, int current_year);

}  // namespace jilan

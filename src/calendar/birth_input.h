// BirthInput: one person's birth data as the last successful validation of the input panel
// left it (app/birth_input.h fills it).
//
// The texts are kept byte for byte as the readings print them (GBK); an empty text means the
// field was never set. Beside them sit the same facts as numbers, for the readings that
// compute with them. The struct lives in the calendar because the report header and the
// birth profile read it, and the calendar must not depend on the application shell.
#pragma once

#include <optional>

#include "calendar/day_number.h"
#include "calendar/lunar_date.h"
#include "text/gbk_text.h"

namespace jilan {

struct BirthInput {
  GbkText surname;          // trimmed surname
  GbkText given_name;       // trimmed given name
  GbkText blood_type;       // e.g. A型; set by the Bazi variant only
  GbkText year_text;        // Gregorian birth year: as typed, or 4 digits after a lunar entry
  GbkText month_text;       // Gregorian month: as typed ("1"), or 2 digits ("01") after a lunar entry
  GbkText day_text;         // Gregorian day: as typed, or 2 digits after a lunar entry
  GbkText hour_text;        // the whole hour item, e.g. 午 12
  GbkText solar_date_text;  // year_text-month_text-day_text, or yyyy-MM-dd after a lunar entry
  GbkText lunar_text;       // e.g. 庚午(马年)一月初一
  GbkText sign;             // Western sign, e.g. 摩羯座
  GbkText animal;           // zodiac animal of the lunar birth year, e.g. 马
  GbkText lunar_year;       // e.g. 1990; Bazi variant only
  GbkText lunar_month;      // 1..12 (a leap month gives its number); Bazi variant only
  GbkText lunar_day;        // 1..30; Bazi variant only
  GbkText hour_number;      // clock hour 0..23 from the hour item; Bazi variant only
  GbkText sex;              // 男 or 女, or whatever was typed; never checked
  GbkText minute;           // minute text as typed; never checked

  // The same birth as numbers; set by both variants.
  CivilDate solar;                  // Gregorian birth date, within 1900-01-31..2100-12-31
  LunarDate lunar;                  // its lunar date, with the leap flag
  std::optional<int> hour;          // clock hour 0..23, nullopt when the hour item holds none
  std::optional<int> minute_value;  // 0..59, nullopt when the minute text is not one

  friend bool operator==(const BirthInput&, const BirthInput&) = default;
};

}  // namespace jilan

// ChartLookups: the chart's reference lookups (ten gods, sound elements, strength words,
// element characters, month-opening term moments), answered from the Tgcode tables.
//
// Every lookup here follows the ignore policy: a missing file, table or row gives the empty
// text (or no moment), and the reading goes on. Answers are remembered for the lifetime of the
// object, so a report or a batch of charts asks each distinct key once; make one per command
// so that a repaired installation is seen by the next command.
#pragma once

#include <optional>

#include "calendar/day_number.h"
#include "text/gbk_text.h"

namespace jilan {

class DataStore;

class ChartLookups {
 public:
  explicit ChartLookups(DataStore& store);
  ~ChartLookups();
  ChartLookups(const ChartLookups&) = delete;
  ChartLookups& operator=(const ChartLookups&) = delete;

  // TenGodOf: the ten god of `other_stem` seen from `day_stem` (Shishen, key 戊丙 style).
  GbkText TenGodOf(int day_stem, int other_stem);
  // SoundElementOf: 纳音 of a pair (jiazi.layin), by sexagenary index 0..59.
  GbkText SoundElementOf(int cycle_index);
  // StrengthOf: jiazi.ws trimmed; a one-character word gets two blanks after it.
  GbkText StrengthOf(int cycle_index);
  // ElementOfChar: the element character of a character found in hzwh.hz; empty if none.
  GbkText ElementOfChar(const GbkText& character);
  // JieMoment: the moment (Beijing time) of month-opening term `term_index` (even, 0 小寒 …
  // 22 大雪) of Gregorian year `year`, from JQ; nullopt when JQ has no such row.
  std::optional<DateTime> JieMoment(int year, int term_index);

  // The same answers as TenGodOf and SoundElementOf, by reference into the memo (valid for
  // the object's lifetime): the chart's hot path builds its lines from them without copies.
  const GbkText& TenGodText(int day_stem, int other_stem);
  const GbkText& SoundElementText(int cycle_index);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace jilan

// Chinese names of the calendar's stems, branches, animals, terms, lunar months and days, and
// the sexagenary count of days.
//
// The names are converted to GBK once, on first use, and kept in function-local tables; an
// index outside a table gives the empty text rather than a crash, because these names end
// up in report lines where a missing piece is better than a stopped reading.
#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/calendar.h"

namespace jilan {
namespace {

template <std::size_t N>
std::array<GbkText, N> ToGbkTable(const std::array<std::string_view, N>& utf8) {
  std::array<GbkText, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = Gbk(utf8[i]);
  return out;
}

template <std::size_t N>
GbkText At(const std::array<GbkText, N>& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
  return table[static_cast<std::size_t>(index)];
}

const std::array<GbkText, 10>& Stems() {
  static const auto t = ToGbkTable<10>({"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"});
  return t;
}

const std::array<GbkText, 12>& Branches() {
  static const auto t =
      ToGbkTable<12>({"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"});
  return t;
}

const std::array<GbkText, 12>& Animals() {
  static const auto t =
      ToGbkTable<12>({"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"});
  return t;
}

const std::array<GbkText, 24>& Terms() {
  static const auto t = ToGbkTable<24>({"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                        "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                        "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"});
  return t;
}

// Index 0 is unused so that numeral n sits at index n.
const std::array<GbkText, 11>& Numerals() {
  static const auto t =
      ToGbkTable<11>({"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"});
  return t;
}

const std::array<GbkText, 60>& CycleNames() {
  static const auto t = [] {
    std::array<GbkText, 60> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Stems()[i % 10] + Branches()[i % 12];
    return names;
  }();
  return t;
}

// Index 0 is unused; the leap forms sit at 13..24 (month + 12).
const std::array<GbkText, 25>& MonthTexts() {
  static const auto t = [] {
    std::array<GbkText, 25> texts;
    const GbkText leap = Gbk("闰");
    const GbkText moon = Gbk("月");
    for (int m = 1; m <= 12; ++m) {
      const GbkText name = m <= 10 ? Numerals()[m] : Numerals()[10] + Numerals()[m - 10];
      texts[m] = name + moon;
      texts[m + 12] = leap + name + moon;
    }
    return texts;
  }();
  return t;
}

// Index 0 is unused so that day n sits at index n.
const std::array<GbkText, 31>& DayTexts() {
  static const auto t = [] {
    std::array<GbkText, 31> texts;
    const GbkText early = Gbk("初");
    const GbkText twenty = Gbk("廿");
    for (int d = 1; d <= 30; ++d) {
      if (d <= 10) {
        texts[d] = early + Numerals()[d];
      } else if (d < 20) {
        texts[d] = Numerals()[10] + Numerals()[d - 10];
      } else if (d == 20 || d == 30) {
        texts[d] = Numerals()[d / 10] + Numerals()[10];  // 二十, 三十
      } else {
        texts[d] = twenty + Numerals()[d - 20];
      }
    }
    return texts;
  }();
  return t;
}

}  // namespace

GbkText StemName(int index) { return At(Stems(), index); }
GbkText BranchName(int index) { return At(Branches(), index); }
GbkText AnimalName(int index) { return At(Animals(), index); }
GbkText SolarTermName(int index) { return At(Terms(), index); }
GbkText CycleName(int index) { return At(CycleNames(), index); }

// CyclicYearText: e.g. 庚午(马年) for n = 126 (lunar 1990); always ten bytes, the cyclic name in
// bytes 1..4 and the animal in bytes 6..7. Negative n (a year before 1864) gives the empty text.
GbkText CyclicYearText(int n) {
  if (n < 0) return {};
  static const GbkText open = Gbk("(");
  static const GbkText close = Gbk("年)");
  return Stems()[n % 10] + Branches()[n % 12] + open + Animals()[n % 12] + close;
}

// LunarMonthText: 一月 .. 十二月 (no special names for the first and last month), 闰 in front of
// a leap month; months outside 1..12 give the empty text.
GbkText LunarMonthText(int month, bool leap) {
  if (month < 1 || month > 12) return {};
  return MonthTexts()[month + (leap ? 12 : 0)];
}

// LunarDayText: 初一 .. 初十, 十一 .. 十九, 二十, 廿一 .. 廿九, 三十; other days the empty text.
GbkText LunarDayText(int day) { return At(DayTexts(), day); }

// DayCycleIndex: position of a civil day in the 60-day cycle, 甲子 = 0.
// 1900-01-01 (serial day 2) is 甲戌, index 10; the cycle has run unbroken through every
// calendar reform, so plain modular arithmetic on the serial day is exact.
int DayCycleIndex(DayNumber day) {
  constexpr int kSerialOffset = 8;  // (2 + 8) % 60 == 10: 1900-01-01 is 甲戌
  const int r = (day.serial + kSerialOffset) % 60;
  return r < 0 ? r + 60 : r;
}

}  // namespace jilan

// Solar terms: their moments, the term of a day, and the month pillar they open.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calendar/calendar.h"

namespace jilan {
namespace {

// ---- Range -------------------------------------------------------------------------------

TEST(SolarTermRangeTest, CoversTheTablesAndRejectsTheRest) {
  EXPECT_LE(FirstTermYear(), 1800);
  EXPECT_GE(LastTermYear(), 2200);
  EXPECT_EQ(SolarTermTime(FirstTermYear() - 1, 0), DateTime{});
  EXPECT_EQ(SolarTermTime(LastTermYear() + 1, 0), DateTime{});
  EXPECT_EQ(SolarTermTime(2023, -1), DateTime{});
  EXPECT_EQ(SolarTermTime(2023, kTermCount), DateTime{});
  EXPECT_EQ(SolarTermIndexOn(DaysFromCivil({FirstTermYear() - 1, 12, 22})), -1);
  EXPECT_EQ(SolarTermIndexOn(DaysFromCivil({LastTermYear() + 1, 1, 6})), -1);
}

// ---- The term of a day ---------------------------------------------------------------------

// Days from published almanacs (Purple Mountain Observatory, Hong Kong Observatory).
struct TermDayRow {
  const char* name;
  CivilDate day;
  const char* term;  // UTF-8; empty when no term falls on the day
};
void PrintTo(const TermDayRow& r, std::ostream* os) { *os << r.name; }
const TermDayRow kTermDayRows[] = {
    {"SpringBegins2023", {2023, 2, 4}, "立春"},
    {"DayAfterSpringBegins2023", {2023, 2, 5}, ""},
    {"WinterSolstice2023", {2023, 12, 22}, "冬至"},
    {"LesserCold2024", {2024, 1, 6}, "小寒"},
    {"SpringEquinox2024", {2024, 3, 20}, "春分"},
    {"LesserCold1900", {1900, 1, 6}, "小寒"},
    {"OrdinaryDay", {2024, 5, 1}, ""},
};

class SolarTermOnTest : public testing::TestWithParam<TermDayRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, SolarTermOnTest, testing::ValuesIn(kTermDayRows),
                         [](const testing::TestParamInfo<TermDayRow>& i) {
                           return std::string(i.param.name);
                         });

TEST_P(SolarTermOnTest, NamesTheTermOfTheDay) {
  EXPECT_EQ(SolarTermOn(DaysFromCivil(GetParam().day)).ToUtf8(), GetParam().term);
}

TEST(SolarTermTimeTest, SpringBegins2023AtTheAstronomicalMoment) {
  // Almanacs print 10:42 or 10:43 Beijing time, to the minute; a mean-year formula gives 08:50.
  const std::string t = FormatDateTime(SolarTermTime(2023, 2));
  EXPECT_GE(t, "2023-02-04 10:42:00");
  EXPECT_LT(t, "2023-02-04 10:44:00");
}

TEST(SolarTermIndexOnTest, FindsEveryTermOnceInOrder) {
  for (int y = FirstTermYear(); y <= LastTermYear(); ++y) {
    int expected = 0;
    for (DayNumber d = DaysFromCivil({y, 1, 1}); d <= DaysFromCivil({y, 12, 31}); ++d) {
      const int index = SolarTermIndexOn(d);
      if (index < 0) continue;
      SCOPED_TRACE(FormatDateLong(CivilFromDays(d)));
      ASSERT_EQ(index, expected);
      ASSERT_EQ(SolarTermTime(y, index).day(), d);
      ++expected;
    }
    ASSERT_EQ(expected, kTermCount) << y;
  }
}

// ---- The month pillar ----------------------------------------------------------------------

// Cycle indices (甲子 = 0) of the month pillars below.
constexpr int kGuiChou = 49, kJiaYin = 50, kJiaZi = 0, kYiChou = 1, kBingYin = 2, kRenWu = 18,
              kJiHai = 35, kGengZi = 36;

struct PillarRow {
  const char* name;
  int term_year;  // the month is tested at this term's moment, shifted by offset_seconds
  int term_index;
  int offset_seconds;
  int expected;
};
void PrintTo(const PillarRow& r, std::ostream* os) { *os << r.name; }
const PillarRow kPillarRows[] = {
    {"SecondBeforeSpringBegins2023", 2023, 2, -1, kGuiChou},  // 壬寅 year still runs
    {"AtSpringBegins2023", 2023, 2, 0, kJiaYin},  // 癸卯 year: 戊癸 open with 甲寅
    {"BeforeLesserCold2024", 2024, 0, -1, kJiaZi},
    {"AtLesserCold2024", 2024, 0, 0, kYiChou},         // 丑 month, still the 癸卯 year
    {"AtSpringBegins2024", 2024, 2, 0, kBingYin},      // 甲辰 year: 甲己 open with 丙寅
    {"MidSummer1990", 1990, 10, 86400 * 20, kRenWu},   // 庚午 year, 午 month
    {"BeforeGreaterSnow1996", 1996, 22, -60, kJiHai},  // 丙子 year: 丙辛 open with 庚寅
    {"AtGreaterSnow1996", 1996, 22, 0, kGengZi},
};

class MonthCycleTest : public testing::TestWithParam<PillarRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, MonthCycleTest, testing::ValuesIn(kPillarRows),
                         [](const testing::TestParamInfo<PillarRow>& i) {
                           return std::string(i.param.name);
                         });

TEST_P(MonthCycleTest, OpensAtTheExactTerm) {
  const PillarRow& r = GetParam();
  const DateTime t{SolarTermTime(r.term_year, r.term_index).seconds + r.offset_seconds};
  EXPECT_EQ(MonthCycleIndexAt(t), r.expected);
}

TEST(MonthCycleTest, OutsideTheTablesIsMinusOne) {
  EXPECT_EQ(MonthCycleIndexAt(DateTime{SolarTermTime(FirstTermYear(), 0).seconds - 1}), -1);
  EXPECT_EQ(MonthCycleIndexAt(DateTime::FromDay(DaysFromCivil({LastTermYear() + 1, 3, 1}))), -1);
  EXPECT_NE(MonthCycleIndexAt(DateTime{SolarTermTime(FirstTermYear(), 0).seconds}), -1);
}

TEST(MonthCycleTest, AdvancesByOneAtEachMonthOpeningTerm) {
  int before = MonthCycleIndexAt(DateTime{SolarTermTime(1900, 0).seconds});
  for (int y = 1900; y <= 2100; ++y) {
    for (int k = y == 1900 ? 2 : 0; k < kTermCount; k += 2) {
      const DateTime t = SolarTermTime(y, k);
      SCOPED_TRACE(FormatDateTime(t));
      ASSERT_EQ(MonthCycleIndexAt(DateTime{t.seconds - 1}), before);
      const int now = MonthCycleIndexAt(t);
      ASSERT_EQ(now, (before + 1) % 60);
      before = now;
    }
  }
}

}  // namespace
}  // namespace jilan

// Names of the calendar, date texts and the birth profile.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/birth_profile.h"
#include "calendar/calendar.h"

namespace jilan {
namespace {

// ---- Name tables -------------------------------------------------------------------------

struct NameRow {
  const char* name;
  GbkText (*routine)(int);
  int index;
  const char* expected;  // UTF-8
};
const NameRow kNameRows[] = {
    {"FirstStem", StemName, 0, "甲"},           {"LastStem", StemName, 9, "癸"},
    {"StemPastEnd", StemName, 10, ""},          {"StemNegative", StemName, -1, ""},
    {"FirstBranch", BranchName, 0, "子"},       {"LastBranch", BranchName, 11, "亥"},
    {"BranchPastEnd", BranchName, 12, ""},      {"Dragon", AnimalName, 4, "龙"},
    {"Pig", AnimalName, 11, "猪"},              {"FirstTerm", SolarTermName, 0, "小寒"},
    {"SpringBegins", SolarTermName, 2, "立春"}, {"Summer", SolarTermName, 11, "夏至"},
    {"LastTerm", SolarTermName, 23, "冬至"},    {"TermPastEnd", SolarTermName, 24, ""},
    {"CycleFirst", CycleName, 0, "甲子"},       {"CycleTen", CycleName, 10, "甲戌"},
    {"CycleLast", CycleName, 59, "癸亥"},       {"CyclePastEnd", CycleName, 60, ""},
    {"Cyclic1990", CyclicYearText, 126, "庚午(马年)"},
    {"Cyclic1984", CyclicYearText, 120, "甲子(鼠年)"},
    {"Cyclic1989", CyclicYearText, 125, "己巳(蛇年)"},
    {"CyclicNegative", CyclicYearText, -1, ""},
    {"DayFirst", LunarDayText, 1, "初一"},      {"DayTen", LunarDayText, 10, "初十"},
    {"DayEleven", LunarDayText, 11, "十一"},    {"DayNineteen", LunarDayText, 19, "十九"},
    {"DayTwenty", LunarDayText, 20, "二十"},    {"DayTwentyOne", LunarDayText, 21, "廿一"},
    {"DayTwentyNine", LunarDayText, 29, "廿九"}, {"DayThirty", LunarDayText, 30, "三十"},
    {"DayZero", LunarDayText, 0, ""},           {"DayThirtyOne", LunarDayText, 31, ""},
    {"CyclicName2024", CyclicYearName, 2024, "甲辰"},
    {"CyclicName1984", CyclicYearName, 1984, "甲子"},
    {"CyclicNameBefore1864", CyclicYearName, 1863, ""},
};

class NameTest : public testing::TestWithParam<NameRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, NameTest, testing::ValuesIn(kNameRows),
                         [](const testing::TestParamInfo<NameRow>& i) { return std::string(i.param.name); });

TEST_P(NameTest, GivesTheName) { EXPECT_EQ(GetParam().routine(GetParam().index), Gbk(GetParam().expected)); }

TEST(CyclicYearTextTest, IsTenBytesWithAnimalAtSix) {
  for (int n = 0; n < 60; ++n) {
    SCOPED_TRACE(n);
    const GbkText t = CyclicYearText(n);
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t.Sub(1, 4), CycleName(n));
    EXPECT_EQ(t.Sub(6, 2), AnimalName(n % 12));
  }
}

struct MonthRow {
  const char* name;
  int month;
  bool leap;
  const char* expected;
};
const MonthRow kMonthRows[] = {
    {"First", 1, false, "一月"},   {"Tenth", 10, false, "十月"},     {"Eleventh", 11, false, "十一月"},
    {"Last", 12, false, "十二月"}, {"LeapSecond", 2, true, "闰二月"}, {"LeapFourth", 4, true, "闰四月"},
    {"LeapTwelfth", 12, true, "闰十二月"}, {"Zero", 0, false, ""},   {"Thirteen", 13, true, ""},
};

class MonthTextTest : public testing::TestWithParam<MonthRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, MonthTextTest, testing::ValuesIn(kMonthRows),
                         [](const testing::TestParamInfo<MonthRow>& i) { return std::string(i.param.name); });

TEST_P(MonthTextTest, GivesTheName) {
  EXPECT_EQ(LunarMonthText(GetParam().month, GetParam().leap), Gbk(GetParam().expected));
}

// ---- Day cycle -----------------------------------------------------------------------------

struct DayCycleRow {
  const char* name;
  CivilDate date;
  int index;
};
// Almanac day pillars: 1900-01-01 甲戌, 2000-01-01 戊午, 1949-10-01 甲子, 2024-02-10 甲辰.
const DayCycleRow kDayCycleRows[] = {
    {"Start1900", {1900, 1, 1}, 10},
    {"Millennium", {2000, 1, 1}, 54},
    {"Founding1949", {1949, 10, 1}, 0},
    {"NewYear2024", {2024, 2, 10}, 40},
    {"BeforeDayZero", {1899, 12, 1}, 10 - 31 + 60},
};

class DayCycleTest : public testing::TestWithParam<DayCycleRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, DayCycleTest, testing::ValuesIn(kDayCycleRows),
                         [](const testing::TestParamInfo<DayCycleRow>& i) { return std::string(i.param.name); });

TEST_P(DayCycleTest, MatchesAlmanac) { EXPECT_EQ(DayCycleIndex(DaysFromCivil(GetParam().date)), GetParam().index); }

// ---- Date texts ----------------------------------------------------------------------------

struct ParseRow {
  const char* name;
  const char* text;
  std::optional<CivilDate> expected;
};
const ParseRow kParseRows[] = {
    {"Short", "1990-1-5", CivilDate{1990, 1, 5}},
    {"Long", "1990-01-05", CivilDate{1990, 1, 5}},
    {"LeapDay", "2000-2-29", CivilDate{2000, 2, 29}},
    {"ShortYear", "990-1-5", CivilDate{990, 1, 5}},
    {"NoSuchDay", "1990-2-30", std::nullopt},
    {"NotLeapCentury", "1900-2-29", std::nullopt},
    {"MonthThirteen", "1990-13-1", std::nullopt},
    {"MonthZero", "1990-0-1", std::nullopt},
    {"YearZero", "0000-1-1", std::nullopt},
    {"TrailingJunk", "1990-1-5x", std::nullopt},
    {"TrailingBlank", "1990-1-5 ", std::nullopt},
    {"LeadingBlank", " 1990-1-5", std::nullopt},
    {"Sign", "1990-+1-5", std::nullopt},
    {"Minus", "-1990-1-5", std::nullopt},
    {"EmptyMonth", "1990--5", std::nullopt},
    {"EmptyDay", "1990-1-", std::nullopt},
    {"FiveDigitYear", "01990-1-5", std::nullopt},
    {"ThreeDigitDay", "1990-1-005", std::nullopt},
    {"Slashes", "1990/1/5", std::nullopt},
    {"Empty", "", std::nullopt},
};

class ParseDateTest : public testing::TestWithParam<ParseRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, ParseDateTest, testing::ValuesIn(kParseRows),
                         [](const testing::TestParamInfo<ParseRow>& i) { return std::string(i.param.name); });

TEST_P(ParseDateTest, ReadsYearMonthDay) { EXPECT_EQ(ParseDate(GetParam().text), GetParam().expected); }

TEST(FormatDateTest, UsesFixedWidths) {
  EXPECT_EQ(FormatDateLong({1990, 1, 5}), "1990-01-05");
  EXPECT_EQ(FormatDateShort({1990, 1, 5}), "1990-1-5");
  EXPECT_EQ(FormatDateLong({1, 1, 1}), "0001-01-01");
  EXPECT_EQ(FormatDateTime(DateTime::FromDay(DaysFromCivil({2023, 2, 4}), 8, 50, 14)), "2023-02-04 08:50:14");
  EXPECT_EQ(FormatDateTime(DateTime::FromDay(DaysFromCivil({1899, 12, 29}), 23, 59, 59)), "1899-12-29 23:59:59");
}

// ---- Birth profile ------------------------------------------------------------------------

struct SignRow {
  const char* name;
  CivilDate date;
  const char* sign;
};
const SignRow kSignRows[] = {
    {"CapricornJan", {1990, 1, 5}, "摩羯座"},    {"CapricornLastDay", {1990, 1, 19}, "摩羯座"},
    {"AquariusFirst", {1990, 1, 20}, "水瓶座"},  {"AquariusLast", {1990, 2, 18}, "水瓶座"},
    {"PiscesFirst", {1990, 2, 19}, "双鱼座"},    {"PiscesLeapDay", {2000, 2, 29}, "双鱼座"},
    {"AriesLast", {1990, 4, 20}, "白羊座"},      {"TaurusFirst", {1990, 4, 21}, "金牛座"},
    {"GeminiLast", {1990, 6, 21}, "双子座"},     {"CancerFirst", {1990, 6, 22}, "巨蟹座"},
    {"LeoFirst", {1990, 7, 23}, "狮子座"},       {"VirgoFirst", {1990, 8, 23}, "处女座"},
    {"LibraFirst", {1990, 9, 23}, "天秤座"},     {"ScorpioFirst", {1990, 10, 23}, "天蝎座"},
    {"SagittariusFirst", {1990, 11, 22}, "射手座"}, {"SagittariusLast", {1990, 12, 21}, "射手座"},
    {"CapricornDec", {1990, 12, 22}, "摩羯座"},  {"CapricornNewYearsEve", {1990, 12, 31}, "摩羯座"},
};

class SignTest : public testing::TestWithParam<SignRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, SignTest, testing::ValuesIn(kSignRows),
                         [](const testing::TestParamInfo<SignRow>& i) { return std::string(i.param.name); });

TEST_P(SignTest, IsTheSixByteName) {
  const GbkText sign = SignOfDate(GetParam().date);
  EXPECT_EQ(sign, Gbk(GetParam().sign));
  EXPECT_EQ(sign.size(), 6u);
}

TEST(SignTest, EveryDayOfALeapYearHasASign) {
  for (DayNumber d = DaysFromCivil({2000, 1, 1}); d <= DaysFromCivil({2000, 12, 31}); ++d) {
    SCOPED_TRACE(CivilFromDays(d));
    EXPECT_EQ(SignOfDate(CivilFromDays(d)).size(), 6u);
  }
  EXPECT_EQ(SignOfDate({1990, 2, 30}), GbkText());
}

struct AgeRow {
  const char* name;
  int year;
  int lunar_year;
  const char* text;
};
const AgeRow kAgeRows[] = {
    {"BelowTenPadded", 1994, 1989, "05岁"}, {"Ten", 1999, 1989, "10岁"}, {"Hundred", 2089, 1989, "100岁"},
    {"Zero", 1989, 1989, "00岁"},           {"NegativeStillPadded", 1988, 1989, "0-1岁"},
};

class AgeTest : public testing::TestWithParam<AgeRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, AgeTest, testing::ValuesIn(kAgeRows),
                         [](const testing::TestParamInfo<AgeRow>& i) { return std::string(i.param.name); });

TEST_P(AgeTest, CountsFromTheLunarBirthYear) {
  EXPECT_EQ(AgeInYearText(GetParam().year, GetParam().lunar_year), Gbk(GetParam().text));
}

BirthInput ZhangSan() {
  BirthInput b;
  b.surname = Gbk("张");
  b.given_name = Gbk("三");
  b.hour_text = Gbk("子 0");
  b.solar_date_text = Gbk("1990-1-5");
  b.lunar_text = Gbk("己巳(蛇年)十二月初九");
  b.animal = Gbk("蛇");
  b.sign = Gbk("摩羯座");
  return b;
}

TEST(ReportHeaderLineTest, WritesEveryByte) {
  EXPECT_EQ(ReportHeaderLine(ZhangSan(), 2024),
            Gbk("张三,你今年:34岁,您出生于公历 1990年01月05日0点  农历 己巳(蛇年)十二月初九 生肖:蛇 星座:摩羯座"));
}

TEST(ReportHeaderLineTest, TwoDigitHourAndLongDate) {
  BirthInput b = ZhangSan();
  b.hour_text = Gbk("午 12");
  b.solar_date_text = Gbk("1990-11-25");
  EXPECT_EQ(ReportHeaderLine(b, 2024).ToUtf8(),
            "张三,你今年:34岁,您出生于公历 1990年11月25日12点  农历 己巳(蛇年)十二月初九 生肖:蛇 星座:摩羯座");
}

TEST(ReportHeaderLineTest, BirthAfterThisYearGivesNegativeAge) {
  BirthInput b = ZhangSan();
  b.solar_date_text = Gbk("2030-1-5");
  EXPECT_EQ(ReportHeaderLine(b, 2024).Sub(1, 16), Gbk("张三,你今年:-6岁"));
}

TEST(ReportHeaderLineTest, NoDateNoLine) {
  BirthInput b = ZhangSan();
  b.solar_date_text = GbkText();
  EXPECT_EQ(ReportHeaderLine(b, 2024), GbkText());
}

}  // namespace
}  // namespace jilan

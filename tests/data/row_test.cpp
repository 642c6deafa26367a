#include "data/row.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace jilan {
namespace {

Row OneValue(const char* text) { return Row(nullptr, {GbkText::FromBytes(text)}); }

struct NumberRow {
  const char* name;
  const char* text;
  double number;
  std::int64_t integer;
};

const NumberRow kNumberRows[] = {
    {"Decimal", "1.2", 1.2, 1},
    {"Integer", "11", 11, 11},
    {"Negative", "-3.5", -3.5, -3},
    {"Empty", "", 0, 0},
    {"NotANumber", "abc", 0, 0},
    {"TrailingText", "7x", 0, 0},
    {"HugeIsNoCount", "1e30", 1e30, 0},
};

class RowNumberTest : public testing::TestWithParam<NumberRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, RowNumberTest, testing::ValuesIn(kNumberRows),
                         [](const testing::TestParamInfo<NumberRow>& i) { return std::string(i.param.name); });

TEST_P(RowNumberTest, ReadsTheText) {
  const Row row = OneValue(GetParam().text);
  EXPECT_DOUBLE_EQ(row.Number(0), GetParam().number);
  EXPECT_EQ(row.Int(0), GetParam().integer);
}

struct MomentRow {
  const char* name;
  const char* text;
  std::optional<DateTime> moment;
};

const MomentRow kMomentRows[] = {
    {"DateTime", "2023-02-04 10:42:21", DateTime::FromDay(DaysFromCivil({2023, 2, 4}), 10, 42, 21)},
    {"DateAloneIsMidnight", "2024-02-29", DateTime::FromDay(DaysFromCivil({2024, 2, 29}))},
    {"LastSecondOfDay", "1900-01-31 23:59:59", DateTime::FromDay(DaysFromCivil({1900, 1, 31}), 23, 59, 59)},
    {"ShortFieldsRefused", "2023-2-4 10:42:21", std::nullopt},
    {"NoSuchDay", "2023-02-29 00:00:00", std::nullopt},
    {"NoSuchHour", "2023-02-04 24:00:00", std::nullopt},
    {"MinutesOnly", "2023-02-04 10:42", std::nullopt},
    {"Empty", "", std::nullopt},
};

class RowMomentTest : public testing::TestWithParam<MomentRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, RowMomentTest, testing::ValuesIn(kMomentRows),
                         [](const testing::TestParamInfo<MomentRow>& i) { return std::string(i.param.name); });

TEST_P(RowMomentTest, ReadsStoredForm) { EXPECT_EQ(OneValue(GetParam().text).Moment(0), GetParam().moment); }

}  // namespace
}  // namespace jilan

// The cycle tables: characters, codes, pairs and hidden stems.
#include "bazi/cycle.h"

#include <gtest/gtest.h>

#include <string>

namespace jilan {
namespace {

struct IndexRow {
  const char* name;
  const char* text;
  bool is_branch;
  int index;
};
const IndexRow kIndexRows[] = {
    {"StemGeng", "庚", false, 6},
    {"StemGui", "癸", false, 9},
    {"BranchHai", "亥", true, 11},
    {"BranchZi", "子", true, 0},
    {"PairAsStemIsZero", "甲子", false, 0},
    {"EmptyAsBranchIsZero", "", true, 0},
    {"BlankIsZero", " ", false, 0},
    {"BranchAskedAsStemIsZero", "亥", false, 0},
    {"StemWithBlankIsZero", "庚 ", false, 0},
};
class CycleIndexOfTest : public testing::TestWithParam<IndexRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, CycleIndexOfTest, testing::ValuesIn(kIndexRows),
                         [](const auto& i) { return std::string(i.param.name); });
TEST_P(CycleIndexOfTest, ComparesTheWholeText) {
  EXPECT_EQ(CycleIndexOf(Gbk(GetParam().text), GetParam().is_branch), GetParam().index);
}

TEST(CycleCharOfTest, RoundTripsAndRefusesOutOfRange) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CycleIndexOf(CycleCharOf(i, false), false), i);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(CycleIndexOf(CycleCharOf(i, true), true), i);
  EXPECT_EQ(CycleCharOf(6, false), Gbk("庚"));
  EXPECT_EQ(CycleCharOf(11, true), Gbk("亥"));
  EXPECT_EQ(CycleCharOf(10, false), GbkText());
  EXPECT_EQ(CycleCharOf(12, true), GbkText());
  EXPECT_EQ(CycleCharOf(-1, true), GbkText());
}

TEST(CycleCodeTest, FirstIsOneLastIsZero) {
  EXPECT_EQ(StemCode(9), 0);  // 癸
  EXPECT_EQ(StemCode(8), 9);  // 壬
  EXPECT_EQ(StemCode(0), 1);  // 甲
  EXPECT_EQ(BranchCode(11), 0);   // 亥
  EXPECT_EQ(BranchCode(10), 11);  // 戌
  for (int i = 0; i < 10; ++i) EXPECT_EQ(StemIndexOfCode(StemCode(i)), i);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(BranchIndexOfCode(BranchCode(i)), i);
}

struct PairRow {
  const char* name;
  int index;
  const char* text;
};
const PairRow kPairRows[] = {
    {"First", 0, "甲子"}, {"Ten", 10, "甲戌"}, {"Last", 59, "癸亥"}, {"Second", 1, "乙丑"},
    {"Wuwu", 54, "戊午"}, {"Negative", -1, "癸亥"}, {"Wraps", 60, "甲子"},
};
class GanZhiTest : public testing::TestWithParam<PairRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, GanZhiTest, testing::ValuesIn(kPairRows),
                         [](const auto& i) { return std::string(i.param.name); });
TEST_P(GanZhiTest, TextOfIndex) { EXPECT_EQ(GanZhi::FromIndex(GetParam().index).Text(), Gbk(GetParam().text)); }

TEST(GanZhiStepTest, StepsBothIndexesAlongTheCycle) {
  EXPECT_EQ(GanZhi::FromIndex(0).Step(-1).Text(), Gbk("癸亥"));
  EXPECT_EQ(GanZhi::FromIndex(59).Step(1).Text(), Gbk("甲子"));
  EXPECT_EQ(GanZhi::FromIndex(12).Step(-61).Index(), 11);
  for (int n = 0; n < 60; ++n) {
    const GanZhi g = GanZhi::FromIndex(n);
    EXPECT_EQ(g.stem % 2, g.branch % 2);
    EXPECT_EQ(g.Index(), n);
  }
}

struct HiddenRow {
  const char* name;
  int branch;
  const char* stems;
};
const HiddenRow kHiddenRows[] = {
    {"Zi", 0, "癸"},       {"Chou", 1, "癸辛己"}, {"Mao", 3, "乙"},     {"Wu", 6, "己丁"},
    {"Wei", 7, "乙己丁"},  {"Hai", 11, "壬甲"},   {"OutOfRange", 12, ""},
};
class HiddenStemsTest : public testing::TestWithParam<HiddenRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, HiddenStemsTest, testing::ValuesIn(kHiddenRows),
                         [](const auto& i) { return std::string(i.param.name); });
TEST_P(HiddenStemsTest, InTableOrder) { EXPECT_EQ(HiddenStemsOf(GetParam().branch), Gbk(GetParam().stems)); }

TEST(HiddenStemsTest, PositionsBeyondTheTextAreEmpty) {
  EXPECT_EQ(HiddenStemsOf(3).Sub(3, 2), GbkText());  // the second of 卯
  EXPECT_EQ(HiddenStemsOf(1).Sub(5, 2), Gbk("己"));  // the third of 丑
}

TEST(YinStemTest, OddIndexes) {
  for (const char* yin : {"乙", "丁", "己", "辛", "癸"}) EXPECT_TRUE(IsYinStem(CycleIndexOf(Gbk(yin), false))) << yin;
  for (const char* yang : {"甲", "丙", "戊", "庚", "壬"}) EXPECT_FALSE(IsYinStem(CycleIndexOf(Gbk(yang), false))) << yang;
}

}  // namespace
}  // namespace jilan

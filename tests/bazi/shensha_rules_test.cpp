// The layout of a rule line, whole-character containment, and reading the rule files.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../data/fixture_files.h"
#include "bazi/shensha.h"
#include "data/lookup_failure.h"

namespace jilan {
namespace {

using Items = std::vector<std::pair<std::string, std::string>>;  // (X, V), UTF-8

Items Utf8Items(const ShenshaRule& rule) {
  Items items;
  for (const ShenshaItem& item : rule.items) {
    items.emplace_back(item.key_part.ToUtf8(), item.tested_part.ToUtf8());
  }
  return items;
}

// ---- ParseShenshaRule --------------------------------------------------------------------

struct ParseRow {
  const char* name;
  const char* line;  // UTF-8
  const char* star;
  Items items;
};
void PrintTo(const ParseRow& row, std::ostream* os) { *os << row.name; }

const ParseRow kParseRows[] = {
    {"TwoItems", "天乙 甲戊庚:丑未,乙己:子申", "天乙", {{"甲戊庚", "丑未"}, {"乙己", "子申"}}},
    {"BlanksAfterCommasDoNotMatter", "天乙 甲戊庚:丑未,  乙己:子申", "天乙", {{"甲戊庚", "丑未"}, {"乙己", "子申"}}},
    {"BlanksBeforeCommaStayWithTheItem", "天乙 甲 :丑 ,乙己:子申", "天乙", {{"甲 ", "丑"}, {"乙己", "子申"}}},
    {"BlanksAroundTheListAreTrimmed", "天乙   甲:丑 \t", "天乙", {{"甲", "丑"}}},
    {"NameFieldCutWhereverItOccurs", "天乙 甲:丑,天乙 乙:子", "天乙", {{"甲", "丑"}, {"乙", "子"}}},
    {"SecondPartKeepsTenBytes", "太极 戊:辰戌丑未子午", "太极", {{"戊", "辰戌丑未子"}}},
    {"SecondPartTrimmedAfterTheCut", "太极 戊:    辰戌丑", "太极", {{"戊", "辰戌丑"}}},
    {"EmptySecondPart", "魁罡 庚辰庚戌:", "魁罡", {{"庚辰庚戌", ""}}},
    {"FirstPartOnlyUpToTheFirstColon", "金神 乙丑:己巳:癸酉", "金神", {{"乙丑", "己巳:癸酉"}}},
    {"ItemWithoutColonIsAllSecondPart", "金神 乙丑己巳癸酉", "金神", {{"", "乙丑己巳癸"}}},
    {"EmptyItemsSkipped", "天乙 甲:丑,, ,乙:子,", "天乙", {{"甲", "丑"}, {"乙", "子"}}},
    {"NameOnly", "孤辰 ", "孤辰", {}},
    {"EmptyLine", "", "", {}},
};

class ParseShenshaRuleTest : public testing::TestWithParam<ParseRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, ParseShenshaRuleTest, testing::ValuesIn(kParseRows),
                         [](const testing::TestParamInfo<ParseRow>& i) { return std::string(i.param.name); });

TEST_P(ParseShenshaRuleTest, NameAndItems) {
  const ShenshaRule rule = ParseShenshaRule(Gbk(GetParam().line));
  EXPECT_EQ(rule.name, Gbk(GetParam().star));
  EXPECT_EQ(Utf8Items(rule), GetParam().items);
}

TEST(ParseShenshaRuleTest, ReadsAtMostTwentyOneItems) {
  std::string line = "红鸾";
  line += ' ';
  for (int i = 1; i <= 23; ++i) {  // blanks after some items, which stay with them
    line += (i > 1 ? "," : "") + std::string("子:卯") + std::string(static_cast<std::size_t>(i % 3), ' ');
  }
  EXPECT_EQ(ParseShenshaRule(Gbk(line)).items.size(), 21u);
}

// ---- ContainsCharacters ----------------------------------------------------------------

struct ContainsRow {
  const char* name;
  const char* text;  // UTF-8, except where `text_bytes` says otherwise
  const char* part;
  bool expected;
};
void PrintTo(const ContainsRow& row, std::ostream* os) { *os << row.name; }

// 甲酉 is BCD7 D3CF and holds 子 D7D3 across its boundary; 巳申 CBC8 C9EA holds 壬 C8C9.
const ContainsRow kContainsRows[] = {
    {"WholeCharacter", "申子辰", "子", true},
    {"Pair", "庚辰庚戌壬辰", "壬辰", true},
    {"NotAcrossTheBoundaryOfTwoStems", "甲酉", "子", false},
    {"NotAcrossTheBoundaryOfTwoBranches", "巳申", "壬", false},
    {"AnyRunOfWholeCharacters", "庚辰庚戌", "辰庚", true},
    {"AfterAnAsciiByte", " 子", "子", true},
    {"AfterAsciiBytesOddCount", "a 甲子", "甲子", true},
    {"EmptyPartNowhere", "子", "", false},
    {"EmptyText", "", "子", false},
    {"PartLongerThanText", "子", "子丑", false},
};

class ContainsCharactersTest : public testing::TestWithParam<ContainsRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, ContainsCharactersTest, testing::ValuesIn(kContainsRows),
                         [](const testing::TestParamInfo<ContainsRow>& i) { return std::string(i.param.name); });

TEST_P(ContainsCharactersTest, ComparesWholeCharacters) {
  EXPECT_EQ(ContainsCharacters(Gbk(GetParam().text), Gbk(GetParam().part)), GetParam().expected);
}

TEST(ContainsCharactersTest, LeadByteCutOffAtTheEndStandsAlone) {
  const GbkText text = GbkText::FromBytes(Gbk("子").bytes() + Gbk("丑").bytes().substr(0, 1));
  EXPECT_TRUE(ContainsCharacters(text, Gbk("子")));
  EXPECT_FALSE(ContainsCharacters(text, Gbk("丑")));
}

// ---- ShenshaRules ----------------------------------------------------------------------

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TEST(ShenshaRulesTest, SplitsLinesAtCrLfLfAndCr) {
  testing_data::TempDir dir;
  const std::string a = Gbk("禄神 甲:寅").bytes(), b = Gbk("羊刃 甲:卯").bytes(), c = Gbk("金舆 甲:辰").bytes();
  WriteBytes(dir.path() / "rigan.txt", a + "\r\n" + b + "\n\n" + c + "\r");
  ShenshaRules rules(dir.path());
  const std::vector<ShenshaRule>& lines = rules.Rules(ShenshaFile::kDayStem);
  ASSERT_EQ(lines.size(), 4u);  // the empty line keeps its number; the break at the end opens none
  EXPECT_EQ(lines[0].name, Gbk("禄神"));
  EXPECT_EQ(lines[1].name, Gbk("羊刃"));
  EXPECT_TRUE(lines[2].items.empty());
  EXPECT_EQ(lines[3].name, Gbk("金舆"));
}

TEST(ShenshaRulesTest, EmptyFileHasNoLines) {
  testing_data::TempDir dir;
  WriteBytes(dir.path() / "rizhi.txt", "");
  ShenshaRules rules(dir.path());
  EXPECT_TRUE(rules.Rules(ShenshaFile::kDayBranch).empty());
}

TEST(ShenshaRulesTest, MissingFileIsABrokenInstallationNamingTheFile) {
  testing_data::TempDir dir;
  ShenshaRules rules(dir.path());
  try {
    rules.Rules(ShenshaFile::kDayAndHour);
    FAIL() << "no exception";
  } catch (const UnguardedError& e) {
    EXPECT_NE(std::string(e.what()).find("rizhus.txt"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ShenshaRules(dir.path() / "absent").Rules(ShenshaFile::kYearStem), UnguardedError);
  std::filesystem::create_directory(dir.path() / "yuezhi.txt");  // a folder where the file should be
  EXPECT_THROW(rules.Rules(ShenshaFile::kMonthBranch), UnguardedError);
}

TEST(ShenshaRulesTest, EachFileIsReadOncePerRulesObject) {
  testing_data::TempDir dir;
  WriteBytes(dir.path() / "niangan.txt", Gbk("天乙 甲:丑").bytes());
  ShenshaRules rules(dir.path());
  ASSERT_EQ(rules.Rules(ShenshaFile::kYearStem).size(), 1u);
  WriteBytes(dir.path() / "niangan.txt", Gbk("天乙 甲:丑\n太极 甲:子").bytes());
  EXPECT_EQ(rules.Rules(ShenshaFile::kYearStem).size(), 1u);
  EXPECT_EQ(ShenshaRules(dir.path()).Rules(ShenshaFile::kYearStem).size(), 2u);  // the next report
}

}  // namespace
}  // namespace jilan

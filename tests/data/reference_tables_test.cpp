// The computed tables as the build writes them into the databases (tools/gen/gen_tables.cpp,
// loaded by tools/gen/gen_db.cpp), read the way the program reads them, through DataStore.
// Expected values come from the classical tables and from published term times, never from
// the generator's own rules.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "calendar/calendar.h"
#include "data/data_store.h"

namespace jilan {
namespace {

const std::filesystem::path kDataDir = JILAN_DATA_BUILD_DIR;

class ReferenceTablesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { store_ = new DataStore(kDataDir); }
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }
  static DataStore& Store() { return *store_; }

  // Every row of a table, in rowid order, as UTF-8 texts of the named columns.
  static std::vector<std::vector<std::string>> Rows(const char* db, const std::string& select) {
    SQLite::Database file((kDataDir / (std::string(db) + ".db")).string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(file, select);
    std::vector<std::vector<std::string>> rows;
    while (query.executeStep()) {
      rows.emplace_back();
      for (int i = 0; i < query.getColumnCount(); ++i) rows.back().push_back(query.getColumn(i).getString());
    }
    return rows;
  }

 private:
  static DataStore* store_;
};
DataStore* ReferenceTablesTest::store_ = nullptr;

// ---- Row counts ------------------------------------------------------------------------

struct CountRow {
  const char* name;
  const char* db;
  const char* table;
  int rows;
};

constexpr CountRow kCountRows[] = {
    {"Shishen", "Tgcode", "Shishen", 100},  {"Jiazi", "Tgcode", "jiazi", 60},
    {"Hzwh", "Tgcode", "hzwh", 22},         {"ChengguYears", "dream", "chenggu1", 201},
    {"ChengguMonths", "dream", "chenggu2", 12}, {"ChengguDays", "dream", "chenggu3", 30},
    {"ChengguHours", "dream", "chenggu4", 24},  {"Sancai", "VelFile", "sancai", 125},
};

class TableCountTest : public ReferenceTablesTest, public testing::WithParamInterface<CountRow> {};
INSTANTIATE_TEST_SUITE_P(Tables, TableCountTest, testing::ValuesIn(kCountRows),
                         [](const testing::TestParamInfo<CountRow>& i) { return std::string(i.param.name); });

TEST_P(TableCountTest, HasOneRowPerKey) {
  const auto rows = Rows(GetParam().db, std::string("SELECT count(*) FROM \"") + GetParam().table + "\"");
  EXPECT_EQ(std::stoi(rows.at(0).at(0)), GetParam().rows);
}

// ---- Texts, through the program's own statements ------------------------------------------

struct TextRow {
  const char* name;
  Stmt statement;
  const char* key;
  const char* expected;
};

constexpr TextRow kTextRows[] = {
    {"JiaziIsSeaMetal", Stmt::kJiaziLayin, "甲子", "海中金"},
    {"GuiHaiIsOceanWater", Stmt::kJiaziLayin, "癸亥", "大海水"},
    {"BingYinIsFurnaceFire", Stmt::kJiaziLayin, "丙寅", "炉中火"},
    {"GengZiIsWallEarth", Stmt::kJiaziLayin, "庚子", "壁上土"},
    {"WuSeesBingAsPianYin", Stmt::kShishen, "戊丙", "偏印"},
    {"JiaSeesGengAsQiSha", Stmt::kShishen, "甲庚", "七杀"},
    {"JiaSeesXinAsZhengGuan", Stmt::kShishen, "甲辛", "正官"},
    {"YiSeesJiaAsJieCai", Stmt::kShishen, "乙甲", "劫财"},
    {"GuiSeesBingAsZhengCai", Stmt::kShishen, "癸丙", "正财"},
    {"BingSeesJiAsShangGuan", Stmt::kShishen, "丙己", "伤官"},
    {"RenSeesRenAsBiJian", Stmt::kShishen, "壬壬", "比肩"},
    {"ZiIsWater", Stmt::kHzwh, "子", "水"},
    {"WuStemIsEarth", Stmt::kHzwh, "戊", "土"},
    {"SiIsFire", Stmt::kHzwh, "巳", "火"},
    {"ShenIsMetal", Stmt::kHzwh, "申", "金"},
    {"YinIsWood", Stmt::kHzwh, "寅", "木"},
    // Growth stages (三命通会): 甲 is born in 亥, 乙 in 午, 丙 and 戊 in 寅, 庚 in 巳, 辛 in 子.
    {"JiaAtZiBathes", Stmt::kJiaziWs, "甲子", "沐浴"},
    {"BingAtYinIsBorn", Stmt::kJiaziWs, "丙寅", "长生"},
    {"JiaAtWuDies", Stmt::kJiaziWs, "甲午", "死"},
    {"YiAtHaiDies", Stmt::kJiaziWs, "乙亥", "死"},
    {"GengAtZiDies", Stmt::kJiaziWs, "庚子", "死"},
    {"JiAtSiPeaks", Stmt::kJiaziWs, "己巳", "帝旺"},
    {"XinAtYouGainsOffice", Stmt::kJiaziWs, "辛酉", "临官"},
    {"GuiAtWeiIsEntombed", Stmt::kJiaziWs, "癸未", "墓"},
};

class TableTextTest : public ReferenceTablesTest, public testing::WithParamInterface<TextRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, TableTextTest, testing::ValuesIn(kTextRows),
                         [](const testing::TestParamInfo<TextRow>& i) { return std::string(i.param.name); });

TEST_P(TableTextTest, AnswersTheClassicalValue) {
  EXPECT_EQ(Store().Text(GetParam().statement, {Gbk(GetParam().key)}), Gbk(GetParam().expected));
}

// ---- Bone weights --------------------------------------------------------------------------

struct WeightRow {
  const char* name;
  Stmt statement;
  int key;
  double liang;
};

constexpr WeightRow kWeightRows[] = {
    {"Year1984JiaZi", Stmt::kChengguYear, 1984, 1.2},  {"Year1990GengWu", Stmt::kChengguYear, 1990, 0.9},
    {"Year1900GengZi", Stmt::kChengguYear, 1900, 0.7}, {"Year2100GengShen", Stmt::kChengguYear, 2100, 0.8},
    {"Year2044JiaZi", Stmt::kChengguYear, 2044, 1.2},  {"MonthThree", Stmt::kChengguMonth, 3, 1.8},
    {"MonthTwelve", Stmt::kChengguMonth, 12, 0.5},     {"DayOne", Stmt::kChengguDay, 1, 0.5},
    {"DayThirty", Stmt::kChengguDay, 30, 0.6},         {"Hour23IsZi", Stmt::kChengguHour, 23, 1.6},
    {"Hour0IsZi", Stmt::kChengguHour, 0, 1.6},         {"Hour1IsChou", Stmt::kChengguHour, 1, 0.6},
    {"Hour12IsWu", Stmt::kChengguHour, 12, 1.0},
};

class BoneWeightTest : public ReferenceTablesTest, public testing::WithParamInterface<WeightRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, BoneWeightTest, testing::ValuesIn(kWeightRows),
                         [](const testing::TestParamInfo<WeightRow>& i) { return std::string(i.param.name); });

// The reader quotes the key as text ('1984'), which the integer key column must still match.
TEST_P(BoneWeightTest, AnswersTheClassicalWeight) {
  const auto row = Store().First(GetParam().statement, {Gbk(std::to_string(GetParam().key))});
  ASSERT_TRUE(row.has_value());
  EXPECT_DOUBLE_EQ(row->Number(0), GetParam().liang);
}

// The lightest and heaviest sums are the classical 二两一 and 七两一, the range of the verses.
TEST_F(ReferenceTablesTest, BoneWeightSumsSpanTwoOneToSevenOne) {
  double low = 0, high = 0;
  for (const char* table : {"chenggu1", "chenggu2", "chenggu3", "chenggu4"}) {
    const auto rows = Rows("dream", std::string("SELECT min(weight), max(weight) FROM ") + table);
    low += std::stod(rows.at(0).at(0));
    high += std::stod(rows.at(0).at(1));
  }
  EXPECT_NEAR(low, 2.1, 1e-9);
  EXPECT_NEAR(high, 7.1, 1e-9);
}

// ---- Cross-checks by independent rules -----------------------------------------------------

// The element of each 纳音 by the 大衍 numbers (甲己 9, 乙庚 8, 丙辛 7, 丁壬 6, 戊癸 5; 子午 9,
// 丑未 8, 寅申 7, 卯酉 6, 辰戌 5, 巳亥 4): 49 minus the sum over the two pairs, modulo 5, gives
// the 河图 element (1 水, 2 火, 3 木, 4 金, 0 土), and the 纳音 is the element that one generates.
TEST_F(ReferenceTablesTest, SoundElementsAgreeWithTheDayanNumbers) {
  constexpr int kStemNumber[] = {9, 8, 7, 6, 5, 9, 8, 7, 6, 5};
  constexpr int kBranchNumber[] = {9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5, 4};
  const std::map<int, const char*> kGenerated = {{1, "木"}, {2, "土"}, {3, "火"}, {4, "水"}, {0, "金"}};
  for (int n = 0; n < 60; n += 2) {
    const int sum = kStemNumber[n % 10] + kBranchNumber[n % 12] + kStemNumber[(n + 1) % 10] +
                    kBranchNumber[(n + 1) % 12];
    const GbkText layin = Store().Text(Stmt::kJiaziLayin, {CycleName(n)});
    SCOPED_TRACE(CycleName(n));
    ASSERT_EQ(layin.size(), 6u);
    EXPECT_EQ(layin.Sub(5, 2), Gbk(kGenerated.at((49 - sum) % 5)));
    EXPECT_EQ(Store().Text(Stmt::kJiaziLayin, {CycleName(n + 1)}), layin);
  }
}

// Seen from any day stem, the ten stems show each of the ten gods once.
TEST_F(ReferenceTablesTest, EachDayStemSeesEveryTenGodOnce) {
  for (int d = 0; d < 10; ++d) {
    std::set<GbkText> gods;
    for (int o = 0; o < 10; ++o) gods.insert(Store().Text(Stmt::kShishen, {StemName(d) + StemName(o)}));
    EXPECT_EQ(gods.size(), 10u) << StemName(d);
  }
}

// ---- Three talents ---------------------------------------------------------------------------

struct GradeRow {
  const char* name;
  const char* pattern;
  int grade;
};

// Links scored top-down: 顺生 +3, 逆生 and 比和 +2, 逆克 −2, 顺克 −3.
constexpr GradeRow kGradeRows[] = {
    {"GenerationChain", "木火土", 1},         {"FedFromAboveAndBelow", "木火木", 2},
    {"AllTheSame", "土土土", 3},              {"FedThenControlledUpward", "木火水", 4},
    {"FedThenControllingDown", "木火金", 5},  {"SameThenControllingDown", "木木土", 6},
    {"ControlChainDownward", "金木土", 7},    {"ControlChainUpward", "木金火", 7},
};

class ThreeTalentTest : public ReferenceTablesTest, public testing::WithParamInterface<GradeRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, ThreeTalentTest, testing::ValuesIn(kGradeRows),
                         [](const testing::TestParamInfo<GradeRow>& i) { return std::string(i.param.name); });

TEST_P(ThreeTalentTest, HasItsGrade) {
  const auto row = Store().First(Stmt::kSancaiGrade, {Gbk(GetParam().pattern)});
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->Int(0), GetParam().grade);
}

// The name suggestions search the best grade by heaven element: one unbroken chain each.
TEST_F(ReferenceTablesTest, BestGradeIsTheGenerationChainOfEachHeaven) {
  const std::map<const char*, const char*> kChains = {
      {"木", "木火土"}, {"火", "火土金"}, {"土", "土金水"}, {"金", "金水木"}, {"水", "水木火"}};
  for (const auto& [heaven, chain] : kChains) {
    const auto rows = Store().All(Stmt::kSancaiBestByHeaven, {Gbk(heaven)});
    ASSERT_EQ(rows.size(), 1u) << heaven;
    EXPECT_EQ(rows[0][0], Gbk(chain));
  }
}

// ---- Solar terms -------------------------------------------------------------------------------

// Published times (Purple Mountain Observatory, Beijing time); the table must agree within a
// minute, the precision the chart compares birth times at.
struct TermRow {
  const char* name;
  CivilDate day;
  int hour, minute, second;
};

constexpr TermRow kTermRows[] = {
    {"LiChun2023", {2023, 2, 4}, 10, 42, 21},
    {"LiChun2024", {2024, 2, 4}, 16, 26, 53},
};

class SolarTermTableTest : public ReferenceTablesTest, public testing::WithParamInterface<TermRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, SolarTermTableTest, testing::ValuesIn(kTermRows),
                         [](const testing::TestParamInfo<TermRow>& i) { return std::string(i.param.name); });

TEST_P(SolarTermTableTest, MatchesThePublishedMoment) {
  const TermRow& t = GetParam();
  const auto row = Store().First(Stmt::kJieTime, {t.day.year, t.day});
  ASSERT_TRUE(row.has_value());
  const auto moment = row->Moment(0);
  ASSERT_TRUE(moment.has_value());
  const DateTime published = DateTime::FromDay(DaysFromCivil(t.day), t.hour, t.minute, t.second);
  EXPECT_LE(std::llabs(moment->seconds - published.seconds), 60);
}

// Every year the chart can ask has its 24 terms, in calendar order from 小寒.
TEST_F(ReferenceTablesTest, EveryBirthYearHasTwentyFourTermsInOrder) {
  const auto rows = Rows("Tgcode", "SELECT YearA, JQ, SJ FROM JQ WHERE YearA BETWEEN 1900 AND 2100 ORDER BY rowid");
  ASSERT_EQ(rows.size(), 201u * 24);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i][0] + " " + rows[i][1]);
    EXPECT_EQ(std::stoi(rows[i][0]), 1900 + static_cast<int>(i / 24));
    EXPECT_EQ(rows[i][1], SolarTermName(static_cast<int>(i % 24)).ToUtf8());
    if (i % 24 != 0) {
      EXPECT_LT(rows[i - 1][2], rows[i][2]);
    }
  }
}

// ---- Provenance ---------------------------------------------------------------------------

TEST_F(ReferenceTablesTest, MetaNamesTheGeneratorAndEverySource) {
  const auto rows = Rows("Tgcode", "SELECT name, path, checksum FROM meta ORDER BY rowid");
  std::map<std::string, std::pair<std::string, std::string>> meta;
  for (const auto& r : rows) meta[r[0]] = {r[1], r[2]};
  EXPECT_EQ(meta["generator"].first, "tools/gen/gen_db.cpp");
  EXPECT_EQ(meta["schema"].first, "data/schema.tsv");
  EXPECT_EQ(meta["JQ"].first, "generated/tables/Tgcode/JQ.tsv");
  EXPECT_EQ(meta["qtbj"].first, "data/tables/Tgcode/qtbj.tsv");
  for (const char* table : {"hzwh", "Shishen", "jiazi", "sjrs", "qtbj", "JQ", "64gua"})
    EXPECT_THAT(meta[table].second, testing::MatchesRegex("fnv1a64:[0-9a-f]{16}")) << table;
}

}  // namespace
}  // namespace jilan

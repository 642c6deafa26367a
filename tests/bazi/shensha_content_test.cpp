// The installed rule files (built from data/shensha) against the classical rules. Each row is
// written out here from its verse or rule in 《三命通会》 and 《渊海子平》 (data/shensha/README.md
// quotes them), key by key, and every key is tried against every branch (or pillar).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bazi/cycle.h"
#include "bazi/shensha.h"

namespace jilan {
namespace {

const std::filesystem::path kRuleFolder = std::filesystem::path(JILAN_DATA_BUILD_DIR) / "shensha";

// The sexagenary characters, written out here rather than taken from the program.
const std::vector<std::string> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const std::vector<std::string> kBranches = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
std::string Pair(int n) { return kStems[n % 10] + kBranches[n % 12]; }

// How often `star` is named in a lookup's answer.
int Count(const GbkText& answer, const std::string& star) {
  std::istringstream names(answer.ToUtf8());
  std::string name;
  int n = 0;
  while (names >> name) n += name == star;
  return n;
}

// Whether `set`, a run of UTF-8 characters or of pairs, holds the character or pair `unit`.
bool Holds(const std::string& set, const std::string& unit) {
  for (std::size_t i = 0; i + unit.size() <= set.size(); i += unit.size()) {
    if (set.compare(i, unit.size(), unit) == 0) return true;
  }
  return false;
}

// ---- By stem: niangan.txt and rigan.txt --------------------------------------------------

struct StemRow {
  const char* name;
  const char* star;
  bool year_stem;  // in niangan.txt as well as in rigan.txt
  std::vector<std::string> branches;  // for 甲 乙 丙 … 癸
};
void PrintTo(const StemRow& row, std::ostream* os) { *os << row.name; }

const StemRow kStemRows[] = {
    // 甲戊庚牛羊，乙己鼠猴乡，丙丁猪鸡位，壬癸兔蛇藏，六辛逢马虎。
    {"TianYi", "天乙", true, {"丑未", "子申", "亥酉", "亥酉", "丑未", "子申", "丑未", "午寅", "卯巳", "卯巳"}},
    // 甲乙生人子午中，丙丁鸡兔定亨通，戊己两干临四季，庚辛寅亥禄丰隆，壬癸巳申偏喜美。
    {"TaiJi", "太极", true, {"子午", "子午", "酉卯", "酉卯", "辰戌丑未", "辰戌丑未", "寅亥", "寅亥", "巳申", "巳申"}},
    // 甲乙巳午报君知，丙戊申宫丁己鸡，庚猪辛鼠壬逢虎，癸人见卯入云梯。
    {"WenChang", "文昌", true, {"巳", "午", "申", "酉", "申", "酉", "亥", "子", "寅", "卯"}},
    // 甲戌乙亥，丙戊丑，丁己寅，庚辰辛巳，壬未癸申。
    {"GuoYin", "国印", true, {"戌", "亥", "丑", "寅", "丑", "寅", "辰", "巳", "未", "申"}},
    // 甲禄在寅，乙禄在卯，丙戊禄在巳，丁己禄在午，庚禄在申，辛禄在酉，壬禄在亥，癸禄在子。
    {"LuShen", "禄神", false, {"寅", "卯", "巳", "午", "巳", "午", "申", "酉", "亥", "子"}},
    // 禄前一位。
    {"YangRen", "羊刃", false, {"卯", "辰", "午", "未", "午", "未", "酉", "戌", "子", "丑"}},
    // 羊刃所冲。
    {"FeiRen", "飞刃", false, {"酉", "戌", "子", "丑", "子", "丑", "卯", "辰", "午", "未"}},
    // 甲龙乙蛇丙戊羊，丁己猴歌庚犬方，辛猪壬牛癸逢虎。
    {"JinYu", "金舆", false, {"辰", "巳", "未", "申", "未", "申", "戌", "亥", "丑", "寅"}},
    // 六丙逢寅辛见鸡，癸临申上丁见未，甲乙午申庚见戌，戊己怕辰壬怕子。
    {"HongYan", "红艳", false, {"午", "申", "寅", "未", "辰", "辰", "戌", "酉", "子", "申"}},
};

class StemStarTest : public testing::TestWithParam<StemRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, StemStarTest, testing::ValuesIn(kStemRows),
                         [](const testing::TestParamInfo<StemRow>& i) { return std::string(i.param.name); });

TEST_P(StemStarTest, StandsExactlyOnTheBranchesOfItsRule) {
  const StemRow& row = GetParam();
  ShenshaRules rules(kRuleFolder);
  for (int s = 0; s < 10; ++s) {
    for (int b = 0; b < 12; ++b) {
      SCOPED_TRACE(kStems[s] + " → " + kBranches[b]);
      const int expected = Holds(row.branches[s], kBranches[b]) ? 1 : 0;
      EXPECT_EQ(Count(ShenshaOfDayStem(rules, Gbk(kStems[s]), Gbk(kBranches[b])), row.star), expected);
      EXPECT_EQ(Count(ShenshaOfYearStem(rules, Gbk(kStems[s]), Gbk(kBranches[b])), row.star),
                row.year_stem ? expected : 0);
    }
  }
}

// ---- By branch: nianzhi.txt and rizhi.txt ------------------------------------------------

struct BranchRow {
  const char* name;
  const char* star;
  bool day_branch;  // in rizhi.txt as well as in nianzhi.txt
  bool backward;    // the chart's luck direction (元辰 differs by it)
  const char* branches;  // the star's branch for 子 丑 寅 … 亥
};
void PrintTo(const BranchRow& row, std::ostream* os) { *os << row.name; }

// 申子辰, 寅午戌, 巳酉丑, 亥卯未 are the four 三合 frames; the verses name the frame's star.
const BranchRow kBranchRows[] = {
    {"YiMa", "驿马", true, false, "寅亥申巳寅亥申巳寅亥申巳"},      // 申子辰马在寅 …
    {"TaoHua", "桃花", true, false, "酉午卯子酉午卯子酉午卯子"},    // 咸池：申子辰在酉 …
    {"HuaGai", "华盖", true, false, "辰丑戌未辰丑戌未辰丑戌未"},    // 三合之墓
    {"JiangXing", "将星", true, false, "子酉午卯子酉午卯子酉午卯"},  // 三合之中
    {"JieSha", "劫煞", true, false, "巳寅亥申巳寅亥申巳寅亥申"},    // 三合之绝
    {"WangShen", "亡神", true, false, "亥申巳寅亥申巳寅亥申巳寅"},  // 三合之临官
    {"ZaiSha", "灾煞", false, false, "午卯子酉午卯子酉午卯子酉"},   // 冲将星
    {"GuChen", "孤辰", false, false, "寅寅巳巳巳申申申亥亥亥寅"},   // 亥子丑见寅 …
    {"GuaSu", "寡宿", false, false, "戌戌丑丑丑辰辰辰未未未戌"},    // 亥子丑见戌 …
    {"HongLuan", "红鸾", false, false, "卯寅丑子亥戌酉申未午巳辰"},
    {"TianXi", "天喜", false, false, "酉申未午巳辰卯寅丑子亥戌"},
    {"YuanChenForward", "元辰", false, false, "未申酉戌亥子丑寅卯辰巳午"},   // 阳男阴女：冲前一位
    {"YuanChenBackward", "元辰", false, true, "巳午未申酉戌亥子丑寅卯辰"},   // 阴男阳女：冲后一位
};

class BranchStarTest : public testing::TestWithParam<BranchRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, BranchStarTest, testing::ValuesIn(kBranchRows),
                         [](const testing::TestParamInfo<BranchRow>& i) { return std::string(i.param.name); });

TEST_P(BranchStarTest, StandsExactlyOnTheBranchOfItsRule) {
  const BranchRow& row = GetParam();
  ShenshaRules rules(kRuleFolder);
  for (int k = 0; k < 12; ++k) {
    const std::string target = std::string(row.branches).substr(3 * static_cast<std::size_t>(k), 3);
    for (int b = 0; b < 12; ++b) {
      SCOPED_TRACE(kBranches[k] + " → " + kBranches[b]);
      const int expected = kBranches[b] == target ? 1 : 0;
      EXPECT_EQ(Count(ShenshaOfYearBranch(rules, Gbk(kBranches[k]), Gbk(kBranches[b]), row.backward), row.star),
                expected);
      EXPECT_EQ(Count(ShenshaOfDayBranch(rules, Gbk(kBranches[k]), Gbk(kBranches[b])), row.star),
                row.day_branch ? expected : 0);
    }
  }
}

// ---- By month branch: yuezhi.txt -------------------------------------------------------

struct MonthRow {
  const char* name;
  const char* star;
  const char* targets;  // the stem or branch the star falls on, for the months 子 丑 寅 … 亥
};
void PrintTo(const MonthRow& row, std::ostream* os) { *os << row.name; }

const MonthRow kMonthRows[] = {
    // 正丁二坤中，三壬四辛同，五乾六甲上，七癸八艮逢，九丙十居乙，子巽丑庚中（坤申 乾亥 艮寅 巽巳）。
    {"TianDe", "天德", "巳庚丁申壬辛亥甲癸寅丙乙"},
    // 天德所合：丁壬、申巳、辛丙、亥寅、甲己、癸戊、丙辛、乙庚、庚乙。
    {"TianDeHe", "天合", "申乙壬巳丁丙寅己戊亥辛庚"},
    // 寅午戌月在丙，申子辰月在壬，亥卯未月在甲，巳酉丑月在庚。
    {"YueDe", "月德", "壬庚丙甲壬庚丙甲壬庚丙甲"},
    // 月德所合：丙辛、壬丁、甲己、庚乙。
    {"YueDeHe", "月合", "丁乙辛己丁乙辛己丁乙辛己"},
    // 月建后一位。
    {"TianYiHealer", "天医", "亥子丑寅卯辰巳午未申酉戌"},
};

class MonthStarTest : public testing::TestWithParam<MonthRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, MonthStarTest, testing::ValuesIn(kMonthRows),
                         [](const testing::TestParamInfo<MonthRow>& i) { return std::string(i.param.name); });

TEST_P(MonthStarTest, StandsExactlyOnThePillarsWithItsStemOrBranch) {
  const MonthRow& row = GetParam();
  ShenshaRules rules(kRuleFolder);
  for (int m = 0; m < 12; ++m) {
    const std::string target = std::string(row.targets).substr(3 * static_cast<std::size_t>(m), 3);
    for (int p = 0; p < 60; ++p) {
      SCOPED_TRACE(kBranches[m] + "月 → " + Pair(p));
      const std::string stem = kStems[p % 10], branch = kBranches[p % 12];
      EXPECT_EQ(Count(ShenshaOfMonthBranch(rules, Gbk(kBranches[m]), Gbk(stem), Gbk(branch)), row.star),
                stem == target || branch == target ? 1 : 0);
    }
  }
}

// ---- By day pillar: rizhu.txt ----------------------------------------------------------

struct DayRow {
  const char* name;
  const char* star;
  const char* days;
};
void PrintTo(const DayRow& row, std::ostream* os) { *os << row.name; }

const DayRow kDayRows[] = {
    {"KuiGang", "魁罡", "庚辰庚戌壬辰戊戌"},
    {"YinChaYangCuo", "阴差", "丙子丁丑戊寅辛卯壬辰癸巳丙午丁未戊申辛酉壬戌癸亥"},
    {"ShiEDaBai", "十恶", "甲辰乙巳丙申丁亥戊戌己丑庚辰辛巳壬申癸亥"},
    {"GuLuan", "孤鸾", "甲寅乙巳丙午丁巳戊午戊申辛亥壬子"},
    {"JinShenDay", "金神", "乙丑己巳癸酉"},
};

class DayStarTest : public testing::TestWithParam<DayRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, DayStarTest, testing::ValuesIn(kDayRows),
                         [](const testing::TestParamInfo<DayRow>& i) { return std::string(i.param.name); });

// A property of the day pillar: named on the day's own line (and on another pillar's only
// where that pillar is the same pair), never on a pillar of another day.
TEST_P(DayStarTest, StandsOnTheDayPillarOfItsList) {
  const DayRow& row = GetParam();
  ShenshaRules rules(kRuleFolder);
  for (int d = 0; d < 60; ++d) {
    for (int p = 0; p < 60; ++p) {
      SCOPED_TRACE(Pair(d) + "日 → " + Pair(p));
      EXPECT_EQ(Count(ShenshaOfDayPillar(rules, Gbk(Pair(d)), Gbk(Pair(p))), row.star),
                p == d && Holds(row.days, Pair(d)) ? 1 : 0);
    }
  }
}

// ---- By day and hour: rizhus.txt -------------------------------------------------------

TEST(DayAndHourStarTest, JinShenAtTheHourAndGongLuBetweenDayAndHour) {
  const std::string jin_shen_hours = "乙丑己巳癸酉";
  // 拱禄: day and hour of one stem on either side of its 禄 (癸 子, 丁 巳 … 午, 己 午, 戊 巳).
  const std::set<std::pair<std::string, std::string>> gong_lu = {
      {"癸亥", "癸丑"}, {"癸丑", "癸亥"}, {"丁巳", "丁未"}, {"己未", "己巳"}, {"戊辰", "戊午"}};
  ShenshaRules rules(kRuleFolder);
  for (int d = 0; d < 60; ++d) {
    for (int h = 0; h < 60; ++h) {
      SCOPED_TRACE(Pair(d) + "日 " + Pair(h) + "时");
      const GbkText answer = ShenshaOfDayAndHour(rules, Gbk(Pair(d)), Gbk(Pair(h)));
      EXPECT_EQ(Count(answer, "金神"), Holds(jin_shen_hours, Pair(h)) ? 1 : 0);
      EXPECT_EQ(Count(answer, "拱禄"), gong_lu.count({Pair(d), Pair(h)}) ? 1 : 0);
    }
  }
}

// ---- Every star of the files has its row above -----------------------------------------

TEST(ShenshaFilesTest, EveryStarIsCheckedAbove) {
  const std::map<ShenshaFile, std::set<std::string>> expected = {
      {ShenshaFile::kYearStem, {"天乙", "太极", "文昌", "国印"}},
      {ShenshaFile::kDayStem, {"天乙", "太极", "文昌", "国印", "禄神", "羊刃", "飞刃", "金舆", "红艳"}},
      {ShenshaFile::kYearBranch,
       {"驿马", "桃花", "华盖", "将星", "劫煞", "亡神", "灾煞", "孤辰", "寡宿", "红鸾", "天喜", "元辰"}},
      {ShenshaFile::kDayBranch, {"驿马", "桃花", "华盖", "将星", "劫煞", "亡神"}},
      {ShenshaFile::kMonthBranch, {"天德", "天合", "月德", "月合", "天医"}},
      {ShenshaFile::kDayPillar, {"魁罡", "阴差", "十恶", "孤鸾", "金神"}},
      {ShenshaFile::kDayAndHour, {"金神", "拱禄"}},
  };
  ShenshaRules rules(kRuleFolder);
  for (const auto& [file, stars] : expected) {
    SCOPED_TRACE(kShenshaFileNames[static_cast<std::size_t>(file)]);
    std::set<std::string> names;
    for (const ShenshaRule& rule : rules.Rules(file)) names.insert(rule.name.ToUtf8());
    EXPECT_EQ(names, stars);
  }
  // The reader stops after these lines, and nianzhi's lines 3 and 4 are the two 元辰.
  EXPECT_LE(rules.Rules(ShenshaFile::kYearBranch).size(), 14u);
  EXPECT_LE(rules.Rules(ShenshaFile::kDayBranch).size(), 7u);
  EXPECT_EQ(rules.Rules(ShenshaFile::kYearBranch)[2].name, Gbk("元辰"));
  EXPECT_EQ(rules.Rules(ShenshaFile::kYearBranch)[3].name, Gbk("元辰"));
  EXPECT_LE(rules.Rules(ShenshaFile::kDayPillar).size(), 5u);  // all keyed by the whole day pillar
}

}  // namespace
}  // namespace jilan

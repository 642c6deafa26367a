// The stroke table `bihua` as tools/gen/gen_bihua.cpp writes it for the build, and the
// generator's refusal of a bad override file. Expected counts are the 康熙字典 counts that 五格
// name books print, each checked against the radical rule by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_files.h"
#include "text/gbk_text.h"

namespace jilan {
namespace {

using testing::HasSubstr;

const std::filesystem::path kBihuaTsv = std::filesystem::path(JILAN_GENERATED_DIR) / "tables/VelFile/bihua.tsv";

struct BihuaFile {
  std::string header;
  std::vector<std::pair<std::string, std::string>> rows;  // hanzi cell, num as written
  std::vector<std::string> chars;                          // every character, in file order
  std::map<std::string, int> num;                          // character -> count
};

// Splits a UTF-8 cell into its characters.
std::vector<std::string> Utf8Chars(const std::string& cell) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < cell.size();) {
    const unsigned char b = cell[i];
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.push_back(cell.substr(i, n));
    i += n;
  }
  return out;
}

BihuaFile ReadBihua() {
  BihuaFile file;
  std::ifstream in(kBihuaTsv);
  std::getline(in, file.header);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    file.rows.emplace_back(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
    for (const std::string& c : Utf8Chars(file.rows.back().first)) {
      file.chars.push_back(c);
      file.num[c] = std::atoi(file.rows.back().second.c_str());
    }
  }
  return file;
}

class BihuaTableTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { file_ = new BihuaFile(ReadBihua()); }
  static void TearDownTestSuite() {
    delete file_;
    file_ = nullptr;
  }
  static const BihuaFile& File() { return *file_; }

 private:
  static BihuaFile* file_;
};
BihuaFile* BihuaTableTest::file_ = nullptr;

// ---- Known counts ---------------------------------------------------------------------

struct StrokeRow {
  const char* name;
  const char* hanzi;
  int num;
};

constexpr StrokeRow kStrokeRows[] = {
    // Surnames and name characters every 五格 book lists.
    {"Zhang", "张", 11}, {"Jiang", "江", 7}, {"Hai", "海", 11}, {"Wang", "王", 4}, {"Li", "李", 7},
    {"Liu", "刘", 15},   {"Chen", "陈", 16}, {"Yang", "杨", 13}, {"Zhao", "赵", 14}, {"Huang", "黄", 12},
    {"Zhou", "周", 8},   {"Wu", "吴", 7},    {"Lin", "林", 8},   {"Ming", "明", 8},  {"Hua", "华", 14},
    {"Guo", "国", 11},   {"Luo", "罗", 20},  {"Wei", "魏", 18},  {"Su", "苏", 22},   {"Xue", "薛", 19},
    // A compressed filing radical counts as its full form.
    {"ShuiRadical", "汪", 8},     {"ShouRadical", "振", 11},  {"XinRadical", "怡", 9},
    {"CaoRadical", "英", 11},     {"ChuoRadical", "道", 16},  {"YuRadical", "琳", 13},
    {"ShiRadical", "福", 14},     {"YiRadical", "裕", 13},    {"FleshRadical", "胡", 11},
    {"MoonRadical", "朋", 8},     {"FuRadicalLeft", "陆", 16}, {"YiRadicalRight", "郭", 15},
    {"QuanRadical", "猛", 12},    {"WangNetRadical", "罚", 15},
    // Numerals count their value; 百 and 千 their strokes.
    {"One", "一", 1}, {"Two", "二", 2}, {"Four", "四", 4}, {"Five", "五", 5}, {"Six", "六", 6},
    {"Seven", "七", 7}, {"Eight", "八", 8}, {"Nine", "九", 9}, {"Ten", "十", 10}, {"Hundred", "百", 6},
    {"Thousand", "千", 3},
    // A character that is also a traditional one keeps its form; the others take theirs.
    {"HouOwnForm", "后", 6}, {"YuOwnForm", "于", 3}, {"YuSurname", "余", 7}, {"FanOwnForm", "范", 11},
    {"ZhongSurnameForm", "钟", 17}, {"FaTraditional", "发", 12},
    // Filed under fewer strokes than drawn: the drawn count stands.
    {"Qiu", "求", 7}, {"Tai", "泰", 10}, {"Zheng", "政", 9}, {"Lu", "露", 21},
    // The reviewed exceptions.
    {"YunAsCloud", "云", 12}, {"ZeroSign", "〇", 1},
};

class BihuaCountTest : public BihuaTableTest, public testing::WithParamInterface<StrokeRow> {};
INSTANTIATE_TEST_SUITE_P(Known, BihuaCountTest, testing::ValuesIn(kStrokeRows),
                         [](const testing::TestParamInfo<StrokeRow>& i) { return std::string(i.param.name); });

TEST_P(BihuaCountTest, MatchesNameBooks) {
  const auto it = File().num.find(GetParam().hanzi);
  ASSERT_NE(it, File().num.end()) << GetParam().hanzi << " has no row";
  EXPECT_EQ(it->second, GetParam().num) << GetParam().hanzi;
}

// ---- The set of rows ------------------------------------------------------------------

// GBK's ideographs in code order, found by iconv: the unified block, extension A, the
// compatibility ideographs and 〇.
std::vector<std::string> GbkIdeographsUtf8() {
  std::vector<std::string> all;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      std::string utf8;
      try {
        utf8 = GbkText::FromBytes({static_cast<char>(lead), static_cast<char>(trail)}).ToUtf8();
      } catch (const EncodingError&) {
        continue;
      }
      if (utf8.size() != 3) continue;
      const char32_t u = (char32_t(utf8[0] & 0x0F) << 12) | (char32_t(utf8[1] & 0x3F) << 6) | char32_t(utf8[2] & 0x3F);
      if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF) || u == 0x3007)
        all.push_back(utf8);
    }
  return all;
}

TEST_F(BihuaTableTest, HeaderNamesTheColumns) { EXPECT_EQ(File().header, "hanzi\tnum"); }

TEST_F(BihuaTableTest, HoldsEveryGbkHanziOnceInCodeOrderWithinItsCount) {
  // 20902 unified ideographs, 21 compatibility ideographs and 〇.
  ASSERT_EQ(File().chars.size(), 20924u);
  ASSERT_EQ(File().num.size(), 20924u);  // no character twice
  const std::vector<std::string> code_order = GbkIdeographsUtf8();
  ASSERT_EQ(code_order.size(), File().chars.size());
  // Filtering the code order by count must give each row's cell exactly.
  std::map<int, std::string> cells;
  for (const std::string& c : code_order) {
    ASSERT_EQ(File().num.count(c), 1u) << c;
    cells[File().num.at(c)] += c;
  }
  ASSERT_EQ(cells.size(), File().rows.size());
  std::size_t i = 0;
  for (const auto& [num, cell] : cells) {  // counts ascending
    SCOPED_TRACE(num);
    EXPECT_EQ(File().rows[i].second, std::to_string(num));
    EXPECT_EQ(File().rows[i].first, cell);
    ++i;
  }
}

TEST_F(BihuaTableTest, EveryCountIsAPlainPositiveNumber) {
  for (const auto& [hanzi, num] : File().rows) {
    SCOPED_TRACE(hanzi);
    ASSERT_FALSE(num.empty());
    ASSERT_EQ(num.find_first_not_of("0123456789"), std::string::npos) << num;
    const int n = std::atoi(num.c_str());
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 48);  // 龘 (龍 16 + 32) has the most
  }
}

// ---- The generator's override file ------------------------------------------------------

struct GenRun {
  int exit_code = -1;
  std::string message;  // stderr
};

GenRun RunGenerator(const testing_data::TempDir& dir, const std::string& overrides) {
  const std::filesystem::path override_file = dir.path() / "overrides.tsv";
  std::ofstream(override_file, std::ios::binary) << overrides;
  const std::filesystem::path err = dir.path() / "stderr.txt";
  const std::string command = std::string("'") + JILAN_GEN_BIHUA + "' '" + JILAN_UNIHAN_DIR + "' '" +
                              override_file.string() + "' '" + (dir.path() / "out/bihua.tsv").string() + "' 2>'" +
                              err.string() + "'";
  GenRun run;
  const int status = std::system(command.c_str());
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  run.message.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

struct BadOverrideRow {
  const char* name;
  const char* overrides;
  const char* message;
};

constexpr BadOverrideRow kBadOverrideRows[] = {
    {"WrongHeader", "hanzi\tcount\treason\n", "overrides.tsv:1: the header must be: hanzi num reason"},
    {"NoReason", "hanzi\tnum\treason\n张\t12\t \n", "overrides.tsv:2: no reason given"},
    {"NotAHanzi", "# comment\nhanzi\tnum\treason\nA\t1\tletter\n", "overrides.tsv:3: not one GBK hanzi: A"},
    {"TwoCharacters", "hanzi\tnum\treason\n张三\t14\tname\n", "not one GBK hanzi: 张三"},
    {"ZeroStrokes", "hanzi\tnum\treason\n张\t0\tnone\n", "overrides.tsv:2: num must be 1..99: 0"},
    {"SecondRow", "hanzi\tnum\treason\n张\t12\ta\n张\t13\tb\n", "overrides.tsv:3: second row for 张"},
    // The two below get past the file's own checks to the rule, which needs a row for 〇.
    {"ZeroSignWithoutRow", "hanzi\tnum\treason\n", "〇 (U+3007): Unihan gives no radical and strokes"},
    {"RepeatsTheRule", "hanzi\tnum\treason\n〇\t1\tzero\n张\t11\tsame\n",
     "overrides.tsv:3: 张 already counts 11 by the rule"},
};

class BihuaOverrideTest : public testing::TestWithParam<BadOverrideRow> {};
INSTANTIATE_TEST_SUITE_P(Bad, BihuaOverrideTest, testing::ValuesIn(kBadOverrideRows),
                         [](const testing::TestParamInfo<BadOverrideRow>& i) { return std::string(i.param.name); });

TEST_P(BihuaOverrideTest, StopsTheBuildNamingTheLine) {
  const testing_data::TempDir dir;
  const GenRun run = RunGenerator(dir, GetParam().overrides);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_THAT(run.message, HasSubstr(GetParam().message));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/bihua.tsv"));
}

}  // namespace
}  // namespace jilan

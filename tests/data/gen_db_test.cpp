// tools/gen/gen_db.cpp, run on small schemas and table files of the test's own.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "data/content_descrambler.h"
#include "fixture_files.h"

namespace jilan {
namespace {

using testing::HasSubstr;
using testing_data::TempDir;

constexpr const char* kSchemaHeader = "db\ttable\tcolumn\ttype\tkey\tscrambled\tcomment\n";
// One keyed table with a number, a date-time and a scrambled text, in VelFile.
constexpr const char* kSchema =
    "VelFile\tsample\tnum\tINTEGER\t1\t\t\n"
    "VelFile\tsample\twhen\tDATETIME\t\t\t\n"
    "VelFile\tsample\tcontent\tTEXT\t\t1\t\n";

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct BuildRun {
  int exit_code;
  std::string message;  // stderr
};

// Writes the schema and the table files under dir/src and builds into dir/out.
BuildRun Build(const TempDir& dir, const std::string& schema, const std::map<std::string, std::string>& tables) {
  WriteText(dir.path() / "schema.tsv", kSchemaHeader + schema);
  for (const auto& [name, text] : tables) WriteText(dir.path() / "src" / name, text);
  const auto err = dir.path() / "stderr.txt";
  const std::string command = std::string(JILAN_GEN_DB) + " '" + (dir.path() / "schema.tsv").string() + "' '" +
                              (dir.path() / "out").string() + "' 'src=" + (dir.path() / "src").string() + "' 2>'" +
                              err.string() + "'";
  const int status = std::system(command.c_str());
  std::stringstream message;
  message << std::ifstream(err).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, message.str()};
}

// ---- Refusals ----------------------------------------------------------------------------

struct RefusalRow {
  const char* name;
  const char* schema;
  const char* file;     // the table file VelFile/sample.tsv; nullptr for none
  const char* message;  // must appear in stderr
};

const RefusalRow kRefusals[] = {
    {"UnknownColumn", kSchema, "num\twhen\tcontent\tbogus\n", "sample.tsv:1: unknown column \"bogus\""},
    {"MissingColumn", kSchema, "num\tcontent\n", "sample.tsv:1: missing column when"},
    {"DuplicateKey", kSchema, "num\twhen\tcontent\n1\t\ta\n2\t\tb\n1\t\tc\n",
     "sample.tsv:4: duplicate key (1) first on line 2"},
    {"TooFewFields", kSchema, "num\twhen\tcontent\n1\tx\n", "sample.tsv:2: 2 fields, expected 3"},
    {"EmptyKey", kSchema, "num\twhen\tcontent\n\t\ta\n", "sample.tsv:2: empty key column num"},
    {"NotAnInteger", kSchema, "num\twhen\tcontent\n1x\t\ta\n", "sample.tsv:2: column num: \"1x\" is not an integer"},
    {"NotADateTime", kSchema, "num\twhen\tcontent\n1\t2023-02-30 10:00:00\ta\n",
     "sample.tsv:2: column when: \"2023-02-30 10:00:00\" is not a date-time"},
    {"NotADecimal", "VelFile\tsample\tnum\tREAL\t\t\t\n", "num\n1e5\n",
     "sample.tsv:2: column num: \"1e5\" is not a decimal number"},
    {"UnknownEscape", kSchema, "num\twhen\tcontent\n1\t\ta\\qb\n", "sample.tsv:2: backslash not followed by"},
    {"NotGbk", kSchema, "num\twhen\tcontent\n1\t\t\xF0\x9F\x98\x80\n", "sample.tsv:2: column content"},
    {"CarriageReturn", kSchema, "num\twhen\tcontent\r\n", "sample.tsv:1: carriage return"},
    {"NoFinalLineBreak", kSchema, "num\twhen\tcontent", "sample.tsv:1: no line break"},
    {"NoFile", kSchema, nullptr, "VelFile/sample: no table file"},
    {"UnknownType", "VelFile\tsample\tnum\tNUMBER\t\t\t\n", nullptr, "schema.tsv:2: unknown type \"NUMBER\""},
    {"UnknownDatabase", "Other\tsample\tnum\tTEXT\t\t\t\n", nullptr, "schema.tsv:2: unknown database \"Other\""},
};

class GenDbRefusalTest : public testing::TestWithParam<RefusalRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, GenDbRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalRow>& i) { return std::string(i.param.name); });

TEST_P(GenDbRefusalTest, StopsWithFileAndLine) {
  TempDir dir;
  std::map<std::string, std::string> files;
  if (GetParam().file) files["VelFile/sample.tsv"] = GetParam().file;
  const BuildRun run = Build(dir, GetParam().schema, files);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_THAT(run.message, HasSubstr(GetParam().message));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "VelFile.db"));
}

TEST(GenDbTest, RefusesAFileWithoutATable) {
  TempDir dir;
  const BuildRun run = Build(dir, kSchema, {{"VelFile/sample.tsv", "num\twhen\tcontent\n"},
                                       {"VelFile/sampel.tsv", "num\twhen\tcontent\n"}});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_THAT(run.message, HasSubstr("src/VelFile/sampel.tsv: no such table in the schema"));
}

// ---- What a good build holds -----------------------------------------------------------------

class GenDbBuildTest : public testing::Test {
 protected:
  void SetUp() override {
    const BuildRun run = Build(dir_, kSchema + std::string("Tgcode\t81\tas\tTEXT\t\t\t\n"),
                          {{"VelFile/sample.tsv",
                            "content\tnum\twhen\n"  // header order differs from the schema's
                            "立春\\t今日\\n次行\\\\\t30\t2023-02-04 10:42:33\n"
                            "\t10\t\n"
                            "乙\t20\t\n"},
                           {"Tgcode/81.tsv", "as\n吉\n"}});
    ASSERT_EQ(run.exit_code, 0) << run.message;
  }
  SQLite::Database Open(const char* db) {
    return SQLite::Database((dir_.path() / "out" / (std::string(db) + ".db")).string(), SQLite::OPEN_READONLY);
  }
  TempDir dir_;
};

TEST_F(GenDbBuildTest, KeepsFileOrderAsRowidOrder) {
  auto db = Open("VelFile");
  SQLite::Statement q(db, "SELECT num FROM sample ORDER BY rowid");
  std::vector<int> nums;
  while (q.executeStep()) nums.push_back(q.getColumn(0).getInt());
  EXPECT_EQ(nums, (std::vector<int>{30, 10, 20}));
}

TEST_F(GenDbBuildTest, StoresScrambledTextThatDescramblesToTheSource) {
  auto db = Open("VelFile");
  SQLite::Statement q(db, "SELECT content FROM sample ORDER BY rowid");
  std::vector<GbkText> texts;
  while (q.executeStep()) texts.push_back(ContentDescrambler(q.getColumn(0).getString(), kContentKey, kContentRounds));
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], Gbk("立春\t今日\n次行\\"));  // escapes decoded before scrambling
  EXPECT_EQ(texts[1], GbkText());
  EXPECT_EQ(texts[2], Gbk("乙"));
}

TEST_F(GenDbBuildTest, StoresTypesAndNullsAsDeclared) {
  auto db = Open("VelFile");
  SQLite::Statement q(db, "SELECT typeof(num), typeof(\"when\"), \"when\" FROM sample ORDER BY rowid");
  ASSERT_TRUE(q.executeStep());
  EXPECT_EQ(q.getColumn(0).getString(), "integer");
  EXPECT_EQ(q.getColumn(2).getString(), "2023-02-04 10:42:33");
  ASSERT_TRUE(q.executeStep());
  EXPECT_EQ(q.getColumn(1).getString(), "null");  // an empty date-time is no date
}

TEST_F(GenDbBuildTest, QuotesNamesThatAreNumbersOrKeywords) {
  auto db = Open("Tgcode");
  EXPECT_EQ(db.execAndGet("SELECT \"as\" FROM \"81\"").getString(), "吉");
}

TEST_F(GenDbBuildTest, EnforcesTheKeyInTheDatabaseToo) {
  SQLite::Database db((dir_.path() / "out" / "VelFile.db").string(), SQLite::OPEN_READWRITE);
  EXPECT_THROW(db.exec("INSERT INTO sample (num) VALUES (10)"), SQLite::Exception);
}

TEST_F(GenDbBuildTest, WritesEveryDatabaseWithItsMeta) {
  for (const char* name : {"dream", "VelFile", "VelBirth", "Tgcode"}) {
    auto db = Open(name);
    EXPECT_EQ(db.execAndGet("SELECT path FROM meta WHERE name = 'generator'").getString(), "tools/gen/gen_db.cpp")
        << name;
  }
  auto db = Open("VelFile");
  EXPECT_EQ(db.execAndGet("SELECT path FROM meta WHERE name = 'sample'").getString(), "src/VelFile/sample.tsv");
}

}  // namespace
}  // namespace jilan

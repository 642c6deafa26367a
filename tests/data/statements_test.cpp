// The catalogue against the files' schema: every statement must run on databases that have
// exactly the tables and columns data/schema.tsv declares.
#include "data/statements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_store.h"
#include "fixture_files.h"

namespace jilan {
namespace {

// Reads the schema's db, table, column and type fields into CREATE TABLE statements per db.
std::map<std::string, std::string> SchemaScripts(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::map<std::string, std::vector<std::string>>> tables;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string db, table, column, type;
    std::getline(fields, db, '\t');
    std::getline(fields, table, '\t');
    std::getline(fields, column, '\t');
    std::getline(fields, type, '\t');
    tables[db][table].push_back("\"" + column + "\" " + type);
  }
  std::map<std::string, std::string> scripts;
  for (const auto& [db, db_tables] : tables) {
    for (const auto& [table, columns] : db_tables) {
      std::string sql = "CREATE TABLE \"" + table + "\" (";
      for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i];
      scripts[db] += sql + ");\n";
    }
  }
  return scripts;
}

TEST(StatementsTest, EveryStatementRunsOnTheSchema) {
  const auto scripts = SchemaScripts(JILAN_SOURCE_DIR "/data/schema.tsv");
  ASSERT_EQ(scripts.size(), kDataFileCount) << "data/schema.tsv should declare four databases";
  testing_data::TempDir dir;
  for (const auto& [db, script] : scripts) testing_data::WriteDatabase(dir.path() / (db + ".db"), script);
  DataStore store(dir.path());
  for (const Statement& s : Statements()) {
    EXPECT_EQ(store.Problem(s.id), std::nullopt) << s.name;
  }
}

}  // namespace
}  // namespace jilan

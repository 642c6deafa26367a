// gen_db: builds the four read-only reference databases from the schema and the table files.
//
// Run:    gen_db SCHEMA OUT_DIR LABEL=DIR [LABEL=DIR ...]
//         e.g. gen_db data/schema.tsv build/data data/tables=data/tables generated/tables=build/generated/tables
// Writes: OUT_DIR/dream.db, VelFile.db, VelBirth.db, Tgcode.db (SQLite). All four are built
//         beside as *.db.tmp and renamed only when every table has loaded, so a failed run
//         leaves the previous databases untouched.
//
// Inputs (all UTF-8, tab-separated, one record per line, first line the column names):
//   - SCHEMA (data/schema.tsv): one row per column of every table, with the fields
//       db         which database: dream, VelFile, VelBirth or Tgcode
//       table      table name, exactly as the readers spell it (`81`, `64gua` ...)
//       column     column name, exactly as the readers spell it (`Tite`, `as` ...)
//       type       INTEGER, REAL, TEXT, DATE (stored as TEXT 'yyyy-MM-dd') or DATETIME
//                  (stored as TEXT 'yyyy-MM-dd HH:MM:SS')
//       key        empty, or a group number: the columns of one group together are unique
//                  in the table and get a unique index
//       scrambled  1 when the column is stored through ContentScrambler (key 5813, 7 rounds)
//       comment    free text
//     The table's columns are created in the schema's order.
//   - The table files, DIR/<db>/<table>.tsv under one of the LABEL=DIR roots: hand-written
//     ones under data/tables in the source tree, computed ones under the build tree's
//     generated/tables (tools/gen/gen_tables.cpp, tools/gen/gen_bihua.cpp). Every table of
//     the schema must come from exactly one file. The header may list the columns in any order
//     but must name each column of the table once. Inside a value, \t, \n and \\ stand for a
//     tab, a line break and a backslash; any other backslash is an error.
//
// Rules: rows are inserted in file order, so rowid order is source order (the readers' "first
// row" is the first in the file). An unknown or missing column, a line with the wrong number
// of fields, a value that is not of its column's type or not representable in GBK, an empty
// key, a duplicate key, a table without a file or a file without a table stops the build with
// file:line and the reason. Empty non-key values become NULL in number and date columns and ''
// in text columns.
//
// Each database gets a table `meta` (name, path, checksum): the generator, the schema and
// every table file with its FNV-1a 64-bit checksum, so a database can be traced to its sources.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "data/content_descrambler.h"
#include "text/gbk_text.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabases[] = {"dream", "VelFile", "VelBirth", "Tgcode"};

// A stop of the build, already carrying file:line.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, int line, const std::string& why) {
  throw BuildError(line > 0 ? fmt::format("{}:{}: {}", where, line, why) : fmt::format("{}: {}", where, why));
}

enum class Type { kInteger, kReal, kText, kDate, kDateTime };

struct Column {
  std::string name;
  Type type = Type::kText;
  int key_group = 0;  // 0: not part of a key
  bool scrambled = false;
};

struct TableSpec {
  std::string db;
  std::string name;
  std::vector<Column> columns;
};

struct SourceRoot {
  std::string label;  // how meta names the root: data/tables, generated/tables
  fs::path dir;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path.string(), 0, "cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lines of a file without their '\n'; the file must end in one. A '\r' anywhere is an error,
// so that a file saved with Windows line ends is caught rather than loaded with stray bytes.
std::vector<std::string> Lines(const std::string& text, const std::string& where) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) Fail(where, static_cast<int>(lines.size()) + 1, "no line break at the end of the file");
    lines.push_back(text.substr(start, end - start));
    if (lines.back().find('\r') != std::string::npos)
      Fail(where, static_cast<int>(lines.size()), "carriage return in the line");
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::string Unescape(const std::string& value, const std::string& where, int line) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\') {
      out += value[i];
      continue;
    }
    const char next = i + 1 < value.size() ? value[i + 1] : '\0';
    if (next == 't') out += '\t';
    else if (next == 'n') out += '\n';
    else if (next == '\\') out += '\\';
    else Fail(where, line, "backslash not followed by t, n or \\ in \"" + value + "\"");
    ++i;
  }
  return out;
}

std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;  // FNV offset basis
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;  // FNV prime
  return h;
}

std::string Checksum(const std::string& bytes) { return fmt::format("fnv1a64:{:016x}", Fnv1a64(bytes)); }

std::vector<TableSpec> ReadSchema(const fs::path& path) {
  const std::string where = path.string();
  const auto lines = Lines(ReadFile(path), where);
  const std::vector<std::string> kHeader = {"db", "table", "column", "type", "key", "scrambled", "comment"};
  if (lines.empty() || Fields(lines[0]) != kHeader)
    Fail(where, 1, "the header must be: db table column type key scrambled comment");
  std::vector<TableSpec> tables;
  std::map<std::string, std::size_t> index;  // table name -> position in tables
  static const std::map<std::string, Type> kTypes = {{"INTEGER", Type::kInteger}, {"REAL", Type::kReal},
                                                     {"TEXT", Type::kText}, {"DATE", Type::kDate},
                                                     {"DATETIME", Type::kDateTime}};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const auto f = Fields(lines[i]);
    if (f.size() != kHeader.size()) Fail(where, line, fmt::format("{} fields, expected {}", f.size(), kHeader.size()));
    const std::string &db = f[0], &table = f[1], &column = f[2], &type = f[3], &key = f[4], &scrambled = f[5];
    if (std::find(std::begin(kDatabases), std::end(kDatabases), db) == std::end(kDatabases))
      Fail(where, line, "unknown database \"" + db + "\"");
    if (table.empty() || column.empty()) Fail(where, line, "empty table or column name");
    if (table == "meta") Fail(where, line, "the name meta is the build's own table");
    const auto t = kTypes.find(type);
    if (t == kTypes.end()) Fail(where, line, "unknown type \"" + type + "\"");
    int group = 0;
    if (!key.empty()) {
      if (key.find_first_not_of("0123456789") != std::string::npos || key == "0")
        Fail(where, line, "key must be empty or a group number from 1");
      group = std::stoi(key);
    }
    if (scrambled != "" && scrambled != "1") Fail(where, line, "scrambled must be empty or 1");
    if (scrambled == "1" && t->second != Type::kText) Fail(where, line, "only TEXT columns can be scrambled");
    auto [pos, fresh] = index.emplace(table, tables.size());
    if (fresh) tables.push_back({db, table, {}});
    TableSpec& spec = tables[pos->second];
    if (spec.db != db) Fail(where, line, "table " + table + " is already in database " + spec.db);
    for (const auto& c : spec.columns)
      if (c.name == column) Fail(where, line, "column " + column + " appears twice in " + table);
    spec.columns.push_back({column, t->second, group, scrambled == "1"});
  }
  return tables;
}

// Where the file of a table lies: exactly one root must hold <db>/<table>.tsv.
struct Source {
  fs::path path;
  std::string shown;  // label/db/table.tsv, for messages and meta
};

Source FindSource(const TableSpec& t, const std::vector<SourceRoot>& roots) {
  std::optional<Source> found;
  for (const auto& root : roots) {
    const fs::path path = root.dir / t.db / (t.name + ".tsv");
    if (!fs::exists(path)) continue;
    Source s{path, root.label + "/" + t.db + "/" + t.name + ".tsv"};
    if (found) Fail(s.shown, 0, "table " + t.name + " also comes from " + found->shown + "; keep one");
    found = s;
  }
  if (!found) Fail(t.db + "/" + t.name, 0, "no table file in any source folder");
  return *found;
}

// Every file under the roots must belong to the schema, so a misspelt table name is caught.
void CheckNoStrayFiles(const std::vector<TableSpec>& tables, const std::vector<SourceRoot>& roots) {
  std::set<std::string> known;
  for (const auto& t : tables) known.insert(t.db + "/" + t.name + ".tsv");
  for (const auto& root : roots) {
    if (!fs::exists(root.dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root.dir)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
      const std::string rel = fs::relative(entry.path(), root.dir).generic_string();
      if (!known.contains(rel)) Fail(root.label + "/" + rel, 0, "no such table in the schema");
    }
  }
}

bool IsDigits(const std::string& s, std::size_t from, std::size_t count) {
  if (from + count > s.size()) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool IsDate(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !IsDigits(s, 0, 4) || !IsDigits(s, 5, 2) || !IsDigits(s, 8, 2))
    return false;
  return jilan::CivilDate{std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2))}.ok();
}

bool IsDateTime(const std::string& s) {
  return s.size() == 19 && IsDate(s.substr(0, 10)) && s[10] == ' ' && s[13] == ':' && s[16] == ':' &&
         IsDigits(s, 11, 2) && IsDigits(s, 14, 2) && IsDigits(s, 17, 2) && std::stoi(s.substr(11, 2)) < 24 &&
         std::stoi(s.substr(14, 2)) < 60 && std::stoi(s.substr(17, 2)) < 60;
}

// Binds one value after checking it against its column; throws with file:line.
void BindValue(SQLite::Statement& insert, int position, const Column& c, const std::string& value,
               const std::string& where, int line) {
  const auto bad = [&](const char* what) {
    Fail(where, line, fmt::format("column {}: \"{}\" is not {}", c.name, value, what));
  };
  if (value.empty()) {
    if (c.key_group != 0) Fail(where, line, "empty key column " + c.name);
    if (c.type == Type::kText) insert.bind(position, std::string());
    else insert.bind(position);  // NULL
    return;
  }
  switch (c.type) {
    case Type::kInteger: {
      const std::size_t digits = value[0] == '-' ? 1 : 0;
      if (value.size() == digits || value.size() > digits + 18 || !IsDigits(value, digits, value.size() - digits))
        bad("an integer");
      insert.bind(position, static_cast<int64_t>(std::stoll(value)));
      return;
    }
    case Type::kReal: {
      // Plain decimals only (1.2, -3, 0.125): no exponent, no inf or nan, no blanks.
      const std::size_t sign = value[0] == '-' ? 1 : 0;
      const std::size_t point = value.find('.');
      const std::size_t int_digits = (point == std::string::npos ? value.size() : point) - sign;
      const bool ok = int_digits > 0 && IsDigits(value, sign, int_digits) &&
                      (point == std::string::npos ||
                       (point + 1 < value.size() && IsDigits(value, point + 1, value.size() - point - 1)));
      if (!ok) bad("a decimal number");
      insert.bind(position, std::stod(value));
      return;
    }
    case Type::kDate:
      if (!IsDate(value)) bad("a date yyyy-MM-dd");
      insert.bind(position, value);
      return;
    case Type::kDateTime:
      if (!IsDateTime(value)) bad("a date-time yyyy-MM-dd HH:MM:SS");
      insert.bind(position, value);
      return;
    case Type::kText: {
      jilan::GbkText gbk;
      try {
        gbk = jilan::GbkText::FromUtf8(value);  // the core reads every text as GBK
      } catch (const jilan::EncodingError& e) {
        Fail(where, line, fmt::format("column {}: {}", c.name, e.what()));
      }
      if (c.scrambled) insert.bind(position, jilan::ContentScrambler(gbk, jilan::kContentKey, jilan::kContentRounds));
      else insert.bind(position, value);
      return;
    }
  }
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }  // names like 81, as

void CreateTable(SQLite::Database& db, const TableSpec& t) {
  std::string sql = "CREATE TABLE " + Quoted(t.name) + " (";
  for (std::size_t i = 0; i < t.columns.size(); ++i) {
    const Column& c = t.columns[i];
    const char* type = c.type == Type::kInteger ? "INTEGER" : c.type == Type::kReal ? "REAL" : "TEXT";
    sql += fmt::format("{}{} {}", i ? ", " : "", Quoted(c.name), type);
  }
  db.exec(sql + ")");
}

// Loads one table file; returns its checksum for meta.
std::string LoadTable(SQLite::Database& db, const TableSpec& t, const Source& source) {
  const std::string text = ReadFile(source.path);
  const auto lines = Lines(text, source.shown);
  if (lines.empty()) Fail(source.shown, 1, "no header line");

  // Header: map file field -> schema column.
  const auto header = Fields(lines[0]);
  std::vector<std::size_t> column_of_field;
  std::set<std::string> seen;
  for (const auto& name : header) {
    std::size_t k = 0;
    while (k < t.columns.size() && t.columns[k].name != name) ++k;
    if (k == t.columns.size()) Fail(source.shown, 1, "unknown column \"" + name + "\" for table " + t.name);
    if (!seen.insert(name).second) Fail(source.shown, 1, "column " + name + " named twice");
    column_of_field.push_back(k);
  }
  for (const auto& c : t.columns)
    if (!seen.contains(c.name)) Fail(source.shown, 1, "missing column " + c.name);

  std::string sql = "INSERT INTO " + Quoted(t.name) + " (";
  for (std::size_t i = 0; i < header.size(); ++i) sql += (i ? ", " : "") + Quoted(header[i]);
  sql += ") VALUES (";
  for (std::size_t i = 0; i < header.size(); ++i) sql += i ? ", ?" : "?";
  SQLite::Statement insert(db, sql + ")");

  std::map<int, std::map<std::string, int>> keys_seen;  // group -> key text -> first line
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const auto raw = Fields(lines[i]);
    if (raw.size() != header.size())
      Fail(source.shown, line, fmt::format("{} fields, expected {}", raw.size(), header.size()));
    std::map<int, std::string> key_text;
    insert.reset();
    for (std::size_t f = 0; f < raw.size(); ++f) {
      const Column& c = t.columns[column_of_field[f]];
      const std::string value = Unescape(raw[f], source.shown, line);
      BindValue(insert, static_cast<int>(f) + 1, c, value, source.shown, line);
      if (c.key_group != 0) key_text[c.key_group] += value + '\t';
    }
    for (const auto& [group, key] : key_text) {
      auto [it, fresh] = keys_seen[group].emplace(key, line);
      if (!fresh)
        Fail(source.shown, line, fmt::format("duplicate key ({}) first on line {}", key.substr(0, key.size() - 1),
                                             it->second));
    }
    insert.exec();
  }

  std::map<int, std::vector<std::string>> groups;
  for (const auto& c : t.columns)
    if (c.key_group != 0) groups[c.key_group].push_back(Quoted(c.name));
  for (const auto& [group, cols] : groups) {
    std::string list;
    for (const auto& c : cols) list += (list.empty() ? "" : ", ") + c;
    db.exec(fmt::format("CREATE UNIQUE INDEX {} ON {} ({})", Quoted(fmt::format("{}_key{}", t.name, group)),
                        Quoted(t.name), list));
  }
  return Checksum(text);
}

void BuildDatabase(const fs::path& file, const std::string& db_name, const std::vector<TableSpec>& tables,
                   const std::vector<SourceRoot>& roots, const std::string& schema_checksum) {
  fs::remove(file);
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("PRAGMA journal_mode = OFF");
  SQLite::Transaction transaction(db);
  db.exec("CREATE TABLE meta (name TEXT, path TEXT, checksum TEXT)");
  SQLite::Statement meta(db, "INSERT INTO meta VALUES (?, ?, ?)");
  const auto add_meta = [&](const std::string& name, const std::string& path, const std::string& sum) {
    meta.reset();
    meta.bind(1, name);
    meta.bind(2, path);
    meta.bind(3, sum);
    meta.exec();
  };
  add_meta("generator", "tools/gen/gen_db.cpp", "");
  add_meta("schema", "data/schema.tsv", schema_checksum);
  for (const auto& t : tables) {
    if (t.db != db_name) continue;
    const Source source = FindSource(t, roots);
    CreateTable(db, t);
    add_meta(t.name, source.shown, LoadTable(db, t, source));
  }
  transaction.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: gen_db SCHEMA OUT_DIR LABEL=DIR [LABEL=DIR ...]\n");
    return 2;
  }
  try {
    const fs::path schema_path = argv[1];
    const fs::path out_dir = argv[2];
    std::vector<SourceRoot> roots;
    for (int i = 3; i < argc; ++i) {
      const std::string arg = argv[i];
      const auto eq = arg.find('=');
      if (eq == std::string::npos || eq == 0) throw BuildError("expected LABEL=DIR, got " + arg);
      roots.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
    }
    const auto tables = ReadSchema(schema_path);
    CheckNoStrayFiles(tables, roots);
    const std::string schema_checksum = Checksum(ReadFile(schema_path));
    fs::create_directories(out_dir);
    for (const char* db : kDatabases)
      BuildDatabase(out_dir / (std::string(db) + ".db.tmp"), db, tables, roots, schema_checksum);
    for (const char* db : kDatabases)
      fs::rename(out_dir / (std::string(db) + ".db.tmp"), out_dir / (std::string(db) + ".db"));
  } catch (const BuildError& e) {
    std::fprintf(stderr, "gen_db: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_db: %s\n", e.what());
    return 1;
  }
  return 0;
}

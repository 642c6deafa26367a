// Lookups through DataStore with the connection and the prepared statement kept open.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "data/data_store.h"

namespace {

using jilan::DataStore;
using jilan::GbkText;
using jilan::Stmt;

// About as many characters as the real bihua table holds (all within U+4E00..U+9FA5).
constexpr int kBihuaRows = 20000;

// A data folder of its own, with Tgcode.db (jiazi, keyed like the real one) and VelFile.db
// (bihua and `81`).
class StoreFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "jilan_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    {
      SQLite::Database db(dir_ / "Tgcode.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      SQLite::Transaction transaction(db);
      db.exec("CREATE TABLE jiazi (jiazi TEXT, layin TEXT, ws TEXT); CREATE UNIQUE INDEX jiazi_key ON jiazi (jiazi);");
      SQLite::Statement insert(db, "INSERT INTO jiazi VALUES (?, ?, ?)");
      for (int i = 0; i < 60; ++i) {
        insert.bind(1, jilan::CycleName(i).ToUtf8());
        insert.bind(2, "海中金");
        insert.bind(3, "沐浴");
        insert.exec();
        insert.reset();
      }
      transaction.commit();
    }
    {
      SQLite::Database db(dir_ / "VelFile.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      SQLite::Transaction transaction(db);
      db.exec("CREATE TABLE bihua (hanzi TEXT, num INTEGER); CREATE UNIQUE INDEX bihua_key ON bihua (hanzi);"
              "CREATE TABLE \"81\" (num INTEGER, yy TEXT, jx TEXT, \"as\" TEXT, content TEXT);"
              "CREATE UNIQUE INDEX n81_key ON \"81\" (num);");
      SQLite::Statement insert(db, "INSERT INTO bihua VALUES (?, ?)");
      for (int i = 0; i < kBihuaRows; ++i) {
        // Consecutive CJK ideographs from U+4E00 as UTF-8.
        const char32_t cp = 0x4E00 + static_cast<char32_t>(i);
        const std::string utf8{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (cp & 0x3F))};
        insert.bind(1, utf8);
        insert.bind(2, i % 30 + 1);
        insert.exec();
        insert.reset();
        if (i == 0) first_hanzi_ = utf8;
        if (i == kBihuaRows - 1) last_hanzi_ = utf8;
      }
      SQLite::Statement insert81(db, "INSERT INTO \"81\" VALUES (?, '阳', '吉', '大吉', ?)");
      for (int n = 1; n <= 81; ++n) {
        insert81.bind(1, n);
        insert81.bind(2, fmt::format("第{}数的解说，一段不太长的文字。", n));
        insert81.exec();
        insert81.reset();
      }
      transaction.commit();
    }
    store_ = std::make_unique<DataStore>(dir_);
  }
  void TearDown(const benchmark::State&) override {
    store_.reset();
    std::filesystem::remove_all(dir_);
  }

 protected:
  std::filesystem::path dir_;
  std::string first_hanzi_;
  std::string last_hanzi_;
  std::unique_ptr<DataStore> store_;
};

BENCHMARK_DEFINE_F(StoreFixture, JiaziLayin)(benchmark::State& state) {
  std::vector<GbkText> keys;
  for (int i = 0; i < 60; ++i) keys.push_back(jilan::CycleName(i));
  std::size_t i = 0;
  for (auto _ : state) {
    GbkText layin = store_->Text(Stmt::kJiaziLayin, {keys[i++ % keys.size()]});
    benchmark::DoNotOptimize(layin);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_REGISTER_F(StoreFixture, JiaziLayin);

BENCHMARK_DEFINE_F(StoreFixture, Number81Row)(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    auto row = store_->First(Stmt::kNumber81, {n++ % 81 + 1});
    benchmark::DoNotOptimize(row);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_REGISTER_F(StoreFixture, Number81Row);

// The stroke lookup is a substring test, which no index serves: it scans to the first match,
// so its cost grows with the character's place in the table.
void StrokeLookup(benchmark::State& state, DataStore& store, const std::string& hanzi) {
  const GbkText key = GbkText::FromUtf8(hanzi);
  for (auto _ : state) {
    auto row = store.First(Stmt::kBihuaStrokes, {key});
    benchmark::DoNotOptimize(row);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_DEFINE_F(StoreFixture, BihuaStrokesFirstRow)(benchmark::State& state) {
  StrokeLookup(state, *store_, first_hanzi_);
}
BENCHMARK_REGISTER_F(StoreFixture, BihuaStrokesFirstRow);

BENCHMARK_DEFINE_F(StoreFixture, BihuaStrokesLastRow)(benchmark::State& state) {
  StrokeLookup(state, *store_, last_hanzi_);
}
BENCHMARK_REGISTER_F(StoreFixture, BihuaStrokesLastRow);

}  // namespace

// Small databases that the data tests write into a temporary folder of their own.
#pragma once

#include <SQLiteCpp/Database.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace jilan::testing_data {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jilan_data_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Creates (or extends) the database file and runs the SQL script in it.
inline void WriteDatabase(const std::filesystem::path& file, const std::string& script) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(script);
}

}  // namespace jilan::testing_data

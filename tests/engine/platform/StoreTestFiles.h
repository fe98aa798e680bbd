#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/platform/KeyValueStore.h"

// Looking at save store files from outside, as a tester or another program would.
namespace test {

namespace store_files_fs = std::filesystem;

inline std::string ReadBytes(const store_files_fs::path& path) {
  std::string bytes(store_files_fs::file_size(path), '\0');
  std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

inline void WriteBytes(const store_files_fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a file with plain SQLite, as another program would.
inline void RunSql(const store_files_fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

inline void MakeOurStore(const store_files_fs::path& path) {
  engine::KeyValueStore store(path);
  for (int i = 0; i < 20; ++i) store.SetString("old." + std::to_string(i), std::string(40, 'v'));
}

// Stores moved aside next to save.db in `dir`.
inline std::vector<store_files_fs::path> MovedAsideFiles(const store_files_fs::path& dir) {
  std::vector<store_files_fs::path> found;
  for (const auto& entry : store_files_fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool sidecar = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.starts_with("save.db.moved-aside-") && !sidecar) found.push_back(entry.path());
  }
  return found;
}

}  // namespace test

#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

// The profile database, <folder>/profile.db, shared by the key-value store and
// the platform services that keep tables of their own (purchase ledger,
// analytics). All of them write inside one buffered transaction that Commit()
// makes durable at once; a process killed at any moment leaves the database
// as of the last commit.
//
// A file that SQLite finds corrupt is moved aside, never overwritten, and a
// fresh database is started. When even that fails (a folder that cannot be
// written), the game goes on with a database in memory and says so.
class Database {
 public:
  static constexpr const char* kFileName = "profile.db";

  explicit Database(const std::filesystem::path& folder);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* Connection() const { return connection_; }
  const std::filesystem::path& FilePath() const { return path_; }
  // False when the profile could not be opened on disk and lives in memory.
  bool IsOnDisk() const { return onDisk_; }

  // Every writer calls this before writing: opens the buffered transaction.
  void BeginWrite();
  bool InTransaction() const;
  bool Commit();
  // Drops every write since the last commit, of every table.
  void Rollback();

  // For schema statements, which carry no values.
  bool Execute(std::string_view sql);

 private:
  enum class OpenResult { Opened, Corrupt, Unavailable };
  OpenResult OpenFile();
  void OpenInMemory();
  void Close();
  void MoveCorruptFileAside();

  std::filesystem::path path_;
  sqlite3* connection_ = nullptr;
  bool onDisk_ = false;
};

}  // namespace engine

#pragma once
#include <chrono>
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
// A file that SQLite finds corrupt, or an empty one, is moved aside, never
// overwritten, and a fresh database is started. When even that fails (a folder
// that cannot be written), the game goes on with a database in memory and
// says so.
//
// Nothing is ever written outside the transaction: when another process holds
// the file past a few tries, writing is refused until the next commit, which
// then fails and says so, so a save is never written in part.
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
  // True when this session created the file: there was no profile before.
  bool IsNew() const { return isNew_; }

  // For a file that opened but holds no profile that can be read: moves it
  // aside, says why, and starts a fresh one. Only before any statement is
  // prepared on the connection.
  void SetAside(std::string_view why);

  // Every writer calls this before writing: opens the buffered transaction.
  // False when it cannot be opened; the writer must then not write, and every
  // further write is refused until the next Commit() or Rollback().
  [[nodiscard]] bool BeginWrite();
  bool InTransaction() const;
  // Makes every write since the last commit durable. While commits are held
  // it only joins the holder's commit. False (and logged) when the writes
  // were refused or the commit failed.
  bool Commit();
  // Drops every write since the last commit, of every table.
  void Rollback();

  // Until the matching ReleaseCommits(), every Commit() joins one commit made
  // at the release: what the writers in between write reaches the disk in
  // that one commit or not at all. Holds nest.
  void HoldCommits() { ++heldCommits_; }
  bool ReleaseCommits();

  // How long a write waits for another process to let go of the file, per try.
  void SetBusyWait(std::chrono::milliseconds wait);

  // For schema statements, which carry no values.
  bool Execute(std::string_view sql);

 private:
  enum class OpenResult { Opened, Corrupt, Unavailable };
  OpenResult OpenFile();
  void OpenInMemory();
  void Close();
  void MoveCorruptFileAside(std::string_view why);

  std::filesystem::path path_;
  sqlite3* connection_ = nullptr;
  bool onDisk_ = false;
  bool isNew_ = false;
  bool writesRefused_ = false;
  int heldCommits_ = 0;
  // With three tries, a save waits at most six seconds before it is refused.
  std::chrono::milliseconds busyWait_{2000};
};

}  // namespace engine

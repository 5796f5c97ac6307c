#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Statement.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// SQLite's own word on a file that is not a sound database.
bool IsCorruption(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite forgets the write-ahead log of a file it cannot read as a database,
// and silently starts a new profile in an empty one, so both are recognised
// before SQLite opens the file. An empty file with a log beside it is left to
// SQLite, which may find its pages in the log.
std::string UnusableFileReason(const fs::path& path) {
  static constexpr char kHeader[] = "SQLite format 3";  // with its final NUL: 16 bytes
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  char header[sizeof kHeader] = {};
  in.read(header, sizeof header);
  if (in.gcount() > 0) return std::memcmp(header, kHeader, sizeof kHeader) != 0 ? "it is not an SQLite database" : "";
  std::error_code error;
  const auto logSize = fs::file_size(path.string() + "-wal", error);
  return error || logSize == 0 ? "the file is empty" : "";
}

// Tries at opening the write transaction, each waiting the busy time, before
// the writes are refused.
constexpr int kBeginTries = 3;

// A name next to the profile that no file holds yet, for the moved-aside copy.
fs::path FreeCorruptName(const fs::path& path) {
  std::string base = path.string() + ".corrupt-" + UtcStamp();
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate) || fs::exists(candidate.string() + "-wal"); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}
}  // namespace

Database::Database(const fs::path& folder) : path_(folder / kFileName) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("Cannot create the profile folder " + folder.string() + ": " + error.message() +
               "; the profile will not be saved this session");
    OpenInMemory();
    return;
  }
  isNew_ = !fs::exists(path_);
  const std::string unusable = UnusableFileReason(path_);
  OpenResult result = unusable.empty() ? OpenFile() : OpenResult::Corrupt;
  if (result == OpenResult::Corrupt) {
    MoveCorruptFileAside(unusable.empty() ? "it failed its integrity check" : unusable);
    result = OpenFile();
  }
  if (result != OpenResult::Opened) {
    Log::Error("Cannot open the profile database " + path_.string() + "; the profile will not be saved this session");
    OpenInMemory();
  }
}

Database::~Database() {
  Rollback();
  Close();
}

Database::OpenResult Database::OpenFile() {
  int code = sqlite3_open_v2(path_.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    Log::Error("Cannot open " + path_.string() + ": " + sqlite3_errstr(code));
    Close();
    return OpenResult::Unavailable;
  }
  sqlite3_extended_result_codes(connection_, 1);
  // Until the file is known to be sound, closing must not fold the log into it.
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Another copy of the game holding the file briefly is not corruption: wait.
  sqlite3_busy_timeout(connection_, static_cast<int>(busyWait_.count()));

  // SQLite reads the file lazily; the integrity check is the first real read.
  std::string verdict;
  int lastCode = SQLITE_OK;
  {
    Statement check(connection_, "PRAGMA quick_check(1)");
    if (check.Step()) verdict = check.TextAt(0);
    lastCode = sqlite3_extended_errcode(connection_);
  }
  if (verdict != "ok") {
    bool corrupt = IsCorruption(lastCode) || !verdict.empty();
    Log::Error("The profile database " + path_.string() + " failed its integrity check: " +
               (verdict.empty() ? std::string(sqlite3_errmsg(connection_)) : verdict));
    Close();
    return corrupt ? OpenResult::Corrupt : OpenResult::Unavailable;
  }
  // WAL keeps the last commit intact through a kill at any moment; FULL also
  // syncs each commit, so a granted purchase survives a power cut.
  std::string mode;
  {
    Statement journal(connection_, "PRAGMA journal_mode=WAL");
    if (journal.Step()) mode = journal.TextAt(0);
  }
  if (mode != "wal" || !Execute("PRAGMA synchronous=FULL")) {
    Log::Error("Cannot switch " + path_.string() + " to write-ahead logging");
    Close();
    return OpenResult::Unavailable;
  }
  sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  onDisk_ = true;
  return OpenResult::Opened;
}

void Database::OpenInMemory() {
  onDisk_ = false;
  sqlite3_open_v2(":memory:", &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

void Database::Close() {
  // close_v2 waits for statements still alive; their owners finalize them.
  sqlite3_close_v2(connection_);
  connection_ = nullptr;
}

void Database::SetAside(std::string_view why) {
  Close();
  MoveCorruptFileAside(why);
  if (OpenFile() != OpenResult::Opened) {
    Log::Error("Cannot open the profile database " + path_.string() + "; the profile will not be saved this session");
    OpenInMemory();
  }
}

void Database::MoveCorruptFileAside(std::string_view why) {
  fs::path aside = FreeCorruptName(path_);
  std::error_code error;
  fs::rename(path_, aside, error);
  if (error) {
    Log::Error("Cannot move the corrupt profile " + path_.string() + " aside to " + aside.string() + ": " +
               error.message());
    return;
  }
  // The journal files travel with it, named so that SQLite can open the copy whole.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path journal = path_.string() + suffix;
    if (fs::exists(journal)) fs::rename(journal, aside.string() + suffix, error);
  }
  Log::Error("The profile database " + path_.string() + " was corrupt (" + std::string(why) +
             "); it was moved aside to " + aside.string() + " and a new profile was started");
  isNew_ = true;
}

bool Database::BeginWrite() {
  if (writesRefused_) return false;
  if (InTransaction()) return true;
  for (int attempt = 0; attempt < kBeginTries; ++attempt)
    if (Execute("BEGIN IMMEDIATE")) return true;
  writesRefused_ = true;
  Log::Error("The profile database " + path_.string() +
             " is held by another process; the changes until the next save are refused");
  return false;
}

bool Database::InTransaction() const { return connection_ && !sqlite3_get_autocommit(connection_); }

bool Database::ReleaseCommits() {
  if (heldCommits_ > 0 && --heldCommits_ > 0) return !writesRefused_;
  return Commit();
}

void Database::SetBusyWait(std::chrono::milliseconds wait) {
  busyWait_ = wait;
  if (connection_) sqlite3_busy_timeout(connection_, static_cast<int>(wait.count()));
}

bool Database::Commit() {
  if (heldCommits_ > 0) return !writesRefused_;
  if (writesRefused_) {
    Rollback();  // clears the refusal
    Log::Error("The save was refused: another process holds the profile database " + path_.string());
    return false;
  }
  if (!InTransaction()) return true;
  if (Execute("COMMIT")) return true;
  if (!InTransaction()) Log::Error("The uncommitted profile changes were lost: " + path_.string());
  return false;
}

void Database::Rollback() {
  writesRefused_ = false;
  if (InTransaction()) Execute("ROLLBACK");
}

bool Database::Execute(std::string_view sql) {
  std::string text(sql);
  char* message = nullptr;
  int code = sqlite3_exec(connection_, text.c_str(), nullptr, nullptr, &message);
  if (code == SQLITE_OK) return true;
  Log::Error("Database statement failed (" + std::string(message ? message : sqlite3_errstr(code)) + "): " + text);
  sqlite3_free(message);
  return false;
}

}  // namespace engine

/*
 * Carries one SQLite statement from preparation to finalizing and remembers a failure in failed_.
 * A failed bind or step makes Step() return false until Reset(); a failed prepare leaves a null
 * statement, on which binding and stepping do nothing. For each use, call Reset(), bind, then
 * Step() or Run(), and read columns only while Step() has returned true.
 */
#include "engine/storage/Statement.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {

Statement::Statement(sqlite3* connection, std::string_view sql) : connection_(connection), sql_(sql) {
  int code = sqlite3_prepare_v2(connection_, sql_.c_str(), static_cast<int>(sql_.size()), &statement_, nullptr);
  if (code != SQLITE_OK) {
    ReportFailure(code);
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, int64_t value) {
  if (statement_) {
    int code = sqlite3_bind_int64(statement_, index, value);
    if (code != SQLITE_OK) ReportFailure(code);
  }
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (statement_) {
    int code = sqlite3_bind_double(statement_, index, value);
    if (code != SQLITE_OK) ReportFailure(code);
  }
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  if (statement_) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    const char* bytes = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before the statement is stepped.
    int code = sqlite3_bind_text64(statement_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) ReportFailure(code);
  }
  return *this;
}

Statement& Statement::Bind(int index, std::span<const std::byte> bytes) {
  if (statement_) {
    // As for text: an empty span would otherwise bind as NULL.
    static constexpr std::byte kNothing{};
    const void* data = bytes.empty() ? &kNothing : bytes.data();
    int code = sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) ReportFailure(code);
  }
  return *this;
}

bool Statement::Step() {
  // A failed bind stops the statement here, so it never runs with a parameter left at NULL.
  if (!statement_ || failed_) return false;
  int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) ReportFailure(code);
  return false;
}

bool Statement::Run() {
  while (Step()) {
  }
  // Step() returns false both when finished and when failed, so the flag decides the result.
  return statement_ && !failed_;
}

void Statement::Reset() {
  if (!statement_) return;
  // The returned code is ignored because it only repeats the error of the last step, which Step()
  // has already logged.
  sqlite3_reset(statement_);
  // Rewinding alone keeps the old bindings, and a parameter not bound again would reuse its
  // previous value.
  sqlite3_clear_bindings(statement_);
  failed_ = false;
}

Statement::ColumnKind Statement::KindOf(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return ColumnKind::Integer;
    case SQLITE_FLOAT: return ColumnKind::Real;
    case SQLITE_TEXT: return ColumnKind::Text;
    case SQLITE_BLOB: return ColumnKind::Blob;
    default: return ColumnKind::Null;
  }
}

int64_t Statement::IntAt(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::RealAt(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::TextAt(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The size is asked for after the text, since fetching the text may convert the value and change
  // its length. Using it also keeps any NUL bytes inside the text.
  int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

std::vector<std::byte> Statement::BlobAt(int column) const {
  const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(statement_, column));
  int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::vector<std::byte>(bytes, bytes + size) : std::vector<std::byte>();
}

void Statement::ReportFailure(int code) {
  failed_ = true;
  Log::Error("Database statement failed (" + std::string(sqlite3_errstr(code)) + ": " + sqlite3_errmsg(connection_) +
             "): " + sql_);
}

}  // namespace engine

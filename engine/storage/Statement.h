#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared statement. Every value reaches SQLite as a bound parameter, never
// as part of the SQL text. Failures are logged with the statement's SQL.
class Statement {
 public:
  Statement(sqlite3* connection, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool IsValid() const { return statement_ != nullptr; }

  // Parameters are numbered from 1, as in SQLite.
  Statement& Bind(int index, int64_t value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::span<const std::byte> bytes);

  // Steps once: true while a row is ready to read. Done, or failed, gives false;
  // Failed() tells the two apart.
  bool Step();
  bool Failed() const { return failed_; }
  // Runs to completion; true when it succeeded.
  bool Run();
  // Clears the bindings and rewinds, ready for the next use.
  void Reset();

  enum class ColumnKind { Integer, Real, Text, Blob, Null };
  ColumnKind KindOf(int column) const;
  int64_t IntAt(int column) const;
  double RealAt(int column) const;
  std::string TextAt(int column) const;
  std::vector<std::byte> BlobAt(int column) const;

 private:
  void ReportFailure(int code);

  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
  std::string sql_;
  bool failed_ = false;
};

}  // namespace engine

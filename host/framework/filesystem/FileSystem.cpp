#include "host/framework/filesystem/FileSystem.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "foundation/Format.h"
#include "host/framework/FrameworkError.h"

namespace NkHost {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view reason) {
  throw FrameworkError(NkBase::Format("The file system '{0}' cannot be used: {1}.", path.string(), reason));
}

bool AreValidLimits(int files, int blocks) { return 0 < files && files <= blocks; }

}  // namespace

/// One SQL statement. What is bound to it must outlive it.
class FileSystem::Statement {
 public:
  template <class... Args>
  Statement(const FileSystem& owner, const char* sql, const Args&... args) : m_Owner(owner) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(owner.m_Database.get(), sql, -1, &statement, nullptr));
    m_Statement.reset(statement);
    [[maybe_unused]] int index = 0;
    (Check(Bind(++index, args)), ...);
  }

  /// Runs on to the next row, and says whether there is one.
  bool Step() {
    const int code = sqlite3_step(m_Statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
  }

  int Int(int column = 0) const { return sqlite3_column_int(m_Statement.get(), column); }

  /// The row's first column. Valid until the next step.
  NkBase::ByteView Bytes() const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_Statement.get(), 0));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_Statement.get(), 0))};
  }

 private:
  int Bind(int index, int number) { return sqlite3_bind_int(m_Statement.get(), index, number); }
  int Bind(int index, std::string_view name) { return Bind(index, NkBase::AsBytes(name)); }
  int Bind(int index, NkBase::ByteView bytes) {
    // A null pointer would be bound as NULL.
    if (bytes.empty()) return sqlite3_bind_zeroblob(m_Statement.get(), index, 0);
    return sqlite3_bind_blob64(m_Statement.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }

  void Check(int code) const {
    if (code != SQLITE_OK) Fail(m_Owner.FullPath(), sqlite3_errmsg(m_Owner.m_Database.get()));
  }

  const FileSystem& m_Owner;
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> m_Statement{nullptr, &sqlite3_finalize};
};

void FileSystem::Close::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

FileSystem::FileSystem(std::filesystem::path fullPath) : m_FullPath(std::move(fullPath)) {
  Open(SQLITE_OPEN_READWRITE);
  Statement check(*this, "PRAGMA quick_check(1)");
  if (!check.Step() || NkBase::AsText(check.Bytes()) != "ok") Fail(m_FullPath, "it is damaged");

  Statement limits(*this, "SELECT files, blocks FROM limits");
  if (!limits.Step() || !AreValidLimits(limits.Int(0), limits.Int(1))) Fail(m_FullPath, "it is damaged");
  m_MaxFileCount = limits.Int(0);
  m_MaxBlockCount = limits.Int(1);
}

FileSystem::FileSystem(std::filesystem::path fullPath, int maxFileCount, int maxBlockCount)
    : m_FullPath(std::move(fullPath)), m_MaxFileCount(maxFileCount), m_MaxBlockCount(maxBlockCount) {
  if (!AreValidLimits(maxFileCount, maxBlockCount)) {
    Fail(m_FullPath, "it needs a block for each of 1 or more files");
  }
  Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Batch([&] {
    Statement(*this, "CREATE TABLE entries (name BLOB NOT NULL UNIQUE, content BLOB NOT NULL)").Step();
    Statement(*this, "CREATE TABLE limits (files INTEGER NOT NULL, blocks INTEGER NOT NULL)").Step();
    Statement(*this, "INSERT INTO limits VALUES (?, ?)", maxFileCount, maxBlockCount).Step();
  });
}

void FileSystem::Open(int flags) {
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(m_FullPath.c_str(), &database, flags, nullptr);
  m_Database.reset(database);
  if (code != SQLITE_OK) Fail(m_FullPath, sqlite3_errstr(code));
}

void FileSystem::Delete(const std::filesystem::path& fullPath) {
  for (const char* suffix : {"", "-journal"}) {
    std::error_code error;
    std::filesystem::remove(fullPath.native() + suffix, error);
    if (error) Fail(fullPath, error.message());
  }
}

int FileSystem::FileCount() const {
  Statement count(*this, "SELECT count(*) FROM entries");
  count.Step();
  return count.Int();
}

std::vector<std::string> FileSystem::FileNames() const {
  std::vector<std::string> names;
  Statement rows(*this, "SELECT name FROM entries ORDER BY rowid");
  while (rows.Step()) names.emplace_back(NkBase::AsText(rows.Bytes()));
  return names;
}

std::optional<std::size_t> FileSystem::FileLength(std::string_view name) const {
  Statement length(*this, "SELECT length(content) FROM entries WHERE name = ?", name);
  if (!length.Step()) return std::nullopt;
  return length.Int();
}

NkBase::ByteView FileSystem::ReadFile(std::string_view name, std::span<std::uint8_t> buffer) const {
  Statement entry(*this, "SELECT content FROM entries WHERE name = ?", name);
  if (!entry.Step()) return {};
  const NkBase::ByteView content = entry.Bytes();
  const std::size_t count = std::min(content.size(), buffer.size());
  std::ranges::copy(content.first(count), buffer.begin());
  return buffer.first(count);
}

bool FileSystem::WriteFile(std::string_view name, NkBase::ByteView content) {
  if (name.empty() || (!HasFile(name) && FileCount() >= m_MaxFileCount)) return false;
  Statement(*this, "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (name) DO UPDATE SET content = ?2", name,
            content)
      .Step();
  return true;
}

void FileSystem::Batch(const NkBase::Action<>& writes) {
  Statement(*this, "BEGIN").Step();
  try {
    writes();
    Statement(*this, "COMMIT").Step();
  } catch (...) {
    // Unchecked, as some failures have rolled back by themselves.
    sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace NkHost

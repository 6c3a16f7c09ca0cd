#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Delegate.h"

struct sqlite3;

namespace NkHost {

/// Named entries in one file, up to a number that is fixed when the file is made. Each entry takes one block.
/// A write happens wholly or not at all, whatever interrupts it. A file that cannot be read or written is a
/// FrameworkError, in any member. Made by FileSystemComponent.
class FileSystem {
 public:
  const std::filesystem::path& FullPath() const { return m_FullPath; }
  int MaxFileCount() const { return m_MaxFileCount; }
  int MaxBlockCount() const { return m_MaxBlockCount; }
  int FileCount() const;

  /// In the order in which they were first written.
  std::vector<std::string> FileNames() const;

  /// Nothing when there is no such entry.
  std::optional<std::size_t> FileLength(std::string_view name) const;
  bool HasFile(std::string_view name) const { return FileLength(name).has_value(); }

  /// Reads as much of the entry as fits, and gives that part of the buffer: none of it without such an entry.
  NkBase::ByteView ReadFile(std::string_view name, std::span<std::uint8_t> buffer) const;

  /// Replaces an entry of that name. Answers false for an empty name, and for a new one when it is full.
  bool WriteFile(std::string_view name, NkBase::ByteView content);

  /// Makes one write, with one wait for the disk, of all that `writes` does. If that throws, none happens.
  void Batch(const NkBase::Action<>& writes);

 private:
  friend class FileSystemComponent;

  class Statement;
  struct Close {
    void operator()(sqlite3* database) const;
  };

  /// Opens a file that is there, and checks all of it.
  explicit FileSystem(std::filesystem::path fullPath);
  /// Makes one where there is none.
  FileSystem(std::filesystem::path fullPath, int maxFileCount, int maxBlockCount);

  void Open(int flags);
  /// Deletes the file, and what an interrupted write left beside it.
  static void Delete(const std::filesystem::path& fullPath);

  std::filesystem::path m_FullPath;
  std::unique_ptr<sqlite3, Close> m_Database;
  int m_MaxFileCount = 0, m_MaxBlockCount = 0;
};

}  // namespace NkHost

#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/Bytes.h"

// Failures are std::filesystem::filesystem_error.
namespace NkHost {

/// A file that is written under a temporary name and takes its own only when it is committed. Several may be
/// under way for one path.
class StagedFile {
 public:
  /// The path's folder must exist.
  explicit StagedFile(std::filesystem::path path);
  /// Removes what was not committed.
  ~StagedFile();

  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void Write(NkBase::ByteView bytes);
  /// Flushes and renames. The last call.
  void Commit();

  /// Removes the temporary files that a killed process left in the folder, as far as it can.
  static void RemoveLeftovers(const std::filesystem::path& folder);

 private:
  std::filesystem::path m_Path, m_Temporary;
  int m_Descriptor = -1;
  std::int64_t m_Size = 0;
};

}  // namespace NkHost

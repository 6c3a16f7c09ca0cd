#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/Bytes.h"

// Failures are std::filesystem::filesystem_error.
namespace NkHost {

/// A file that is written under a temporary name and takes its own only when it is committed. Several may be
/// under way for one path.
class StagedFile {
 public:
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
  std::filesystem::path m_Path;
  std::string m_Temporary;
  int m_Descriptor;
  std::int64_t m_Size = 0;
};

/// Makes the renames and removals in the folder so far survive a loss of power.
void FlushFolder(const std::filesystem::path& folder);

}  // namespace NkHost

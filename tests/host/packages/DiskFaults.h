#pragma once

#include <limits>
#include <string>
#include <vector>

namespace NkTest {

/// While one lives, the C library's calls that change the disk are counted from 0, and those from `first` to
/// `last` fail as on a full disk. Failing all from some call on leaves the disk as a kill there would.
class DiskFaults {
 public:
  static constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();

  explicit DiskFaults(std::size_t first = NEVER, std::size_t last = NEVER);
  ~DiskFaults();

  DiskFaults(const DiskFaults&) = delete;
  DiskFaults& operator=(const DiskFaults&) = delete;

  /// Each is "mkdir", "create", "write", "flush", "rename" or "remove".
  std::vector<std::string> Calls() const;

  /// Counts the call, and says whether it is to fail.
  static bool Strikes(const char* call);

 private:
  std::size_t m_First, m_Last;
  std::vector<std::string> m_Calls;
};

}  // namespace NkTest

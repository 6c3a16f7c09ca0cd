#pragma once

#include <cstddef>

namespace NkTest {

/// While one lives, the next digests that any thread begins with the cryptography library fail to begin, as
/// many as it was told.
class DigestFaults {
 public:
  explicit DigestFaults(std::size_t count);
  ~DigestFaults();

  DigestFaults(const DigestFaults&) = delete;
  DigestFaults& operator=(const DigestFaults&) = delete;

  /// Says whether the digest beginning now is to fail, and counts it if so.
  static bool Strikes();
};

}  // namespace NkTest

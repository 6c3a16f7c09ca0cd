#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>

#include "host/packages/Crypto.h"
#include "host/packages/PackageManifest.h"
#include "host/packages/VerifyLevel.h"

namespace NkHost {

/// Holds a bundle's file, as it goes by, against what the manifest says of it.
class BundleCheck {
 public:
  /// Whether a stored file passes at that level. One that is missing does not; one that cannot be read is a
  /// std::filesystem::filesystem_error. A stopped check does not pass.
  static bool Passes(const std::filesystem::path& path, const BundleInfo& bundle, VerifyLevel level,
                     const std::stop_token& stop = {});

  explicit BundleCheck(const BundleInfo& bundle) : m_Bundle(bundle) {}

  void Add(NkBase::ByteView piece);
  /// The last call. Throws FormatError unless the size and the SHA-256 are the manifest's.
  void Finish();

 private:
  const BundleInfo& m_Bundle;
  Sha256 m_Hash;
  std::uint64_t m_Size = 0;
};

}  // namespace NkHost

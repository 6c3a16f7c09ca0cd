#pragma once

#include <cstddef>

#include "platform/resource/BundleOnlyDecryption.h"

// Puts zeros before a bundle, and skips them again. No play mode uses these.
namespace NkPlatform {

/// Leaves a bundle alone unless its name contains "_testres3_".
class TestFileOffsetEncryption final : public NkHost::IBundleEncryption {
 public:
  NkHost::EncryptedBundle Encrypt(const NkHost::BundleFile& file) const override;
};

class TestFileOffsetDecryption final : public BundleOnlyDecryption {
 public:
  static constexpr std::size_t FILE_OFFSET = 32;

  NkHost::DecryptedBundle LoadBundle(const NkHost::BundleFile& file) const override;
  NkHost::DecryptedBundle LoadBundleAsync(const NkHost::BundleFile& file) const override;
  NkHost::DecryptedBundle LoadBundleFallback(const NkHost::BundleFile&) const override { return {}; }
};

}  // namespace NkPlatform

#pragma once

#include <cstdint>

#include "host/packages/PackageServices.h"

// Two ways to scramble a bundle, each with its way back. The game ships the first: every byte is combined
// with PackageKeys::bundleKey. The second puts zeros before the bundle.
namespace NkPlatform {

class TestFileStreamEncryption final : public NkHost::IBundleEncryption {
 public:
  explicit TestFileStreamEncryption(std::uint8_t key) : m_Key(key) {}

  NkHost::EncryptedBundle Encrypt(const NkHost::BundleFile& file) const override;

 private:
  std::uint8_t m_Key;
};

/// Neither way of unscrambling reads whole files: these throw NotSupportedError.
class BundleOnlyDecryption : public NkHost::IBundleDecryption {
 public:
  NkBase::Bytes ReadFileData(const NkHost::BundleFile& file) const final;
  std::string ReadFileText(const NkHost::BundleFile& file) const final;
};

class TestFileStreamDecryption final : public BundleOnlyDecryption {
 public:
  static constexpr std::size_t MANAGED_READ_BUFFER_SIZE = 1024;

  explicit TestFileStreamDecryption(std::uint8_t key) : m_Key(key) {}

  NkHost::DecryptedBundle LoadBundle(const NkHost::BundleFile& file) const override;
  NkHost::DecryptedBundle LoadBundleAsync(const NkHost::BundleFile& file) const override;
  /// Takes the file as it is, for one that was stored unscrambled.
  NkHost::DecryptedBundle LoadBundleFallback(const NkHost::BundleFile& file) const override;

 private:
  std::uint8_t m_Key;
};

class TestWebFileMemoryDecryption final : public NkHost::IWebBundleDecryption {
 public:
  explicit TestWebFileMemoryDecryption(std::uint8_t key) : m_Key(key) {}

  std::shared_ptr<NkHost::Bundle> LoadAssetBundle(NkHost::WebBundleFile file) const override;

 private:
  std::uint8_t m_Key;
};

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

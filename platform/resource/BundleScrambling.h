#pragma once

#include <cstdint>

#include "platform/resource/BundleOnlyDecryption.h"

// The scrambling that the game ships, and the ways back: every byte is combined with PackageKeys::bundleKey.
namespace NkPlatform {

class TestFileStreamEncryption final : public NkHost::IBundleEncryption {
 public:
  explicit TestFileStreamEncryption(std::uint8_t key) : m_Key(key) {}

  NkHost::EncryptedBundle Encrypt(const NkHost::BundleFile& file) const override;

 private:
  std::uint8_t m_Key;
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

}  // namespace NkPlatform

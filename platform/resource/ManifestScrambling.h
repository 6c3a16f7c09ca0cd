/*
 * Scrambles a manifest's bytes and restores them by the same XorCrypto::Crypto call, so the two
 * classes do the same work behind two interfaces. A manifest comes back intact if both were given
 * the same key.
 */
#pragma once

#include <string>
#include <utility>

#include "host/packages/PackageServices.h"
#include "platform/resource/XorCrypto.h"

// Scrambles a manifest with PackageKeys::manifestKey, and back. No play mode uses these.
namespace NkPlatform {

class TestProcessManifest final : public NkHost::IManifestProcess {
 public:
  explicit TestProcessManifest(std::string key) : m_Key(std::move(key)) {}

  NkBase::Bytes ProcessManifest(NkBase::ByteView file) const override {
    return XorCrypto::Crypto(file, m_Key);
  }

 private:
  std::string m_Key;
};

class TestRestoreManifest final : public NkHost::IManifestRestore {
 public:
  explicit TestRestoreManifest(std::string key) : m_Key(std::move(key)) {}

  NkBase::Bytes RestoreManifest(NkBase::ByteView file) const override {
    return XorCrypto::Crypto(file, m_Key);
  }

 private:
  std::string m_Key;
};

}  // namespace NkPlatform

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "host/packages/Bundle.h"

// How an app scrambles its package's files when they are built, and unscrambles them when they are read.
namespace NkHost {

/// A bundle on the disk. The checksum is that of its bytes once unscrambled.
struct BundleFile {
  std::string bundleName;
  std::filesystem::path path;
  std::uint32_t checksum = 0;
};

struct EncryptedBundle {
  /// When false there is no data, and the bundle is stored as it is.
  bool scrambled = false;
  NkBase::Bytes data;
};

struct DecryptedBundle {
  /// From a synchronous load.
  std::shared_ptr<Bundle> bundle;
  /// From an asynchronous one.
  std::optional<Bundle::Request> request;
  /// What the bundle is read through, if the service made a stream for it.
  std::shared_ptr<ByteStream> stream;
};

/// The same for a bundle that was fetched into memory.
struct WebBundleFile {
  std::string bundleName;
  NkBase::Bytes data;
  std::uint32_t checksum = 0;
};

class IBundleEncryption {
 public:
  virtual ~IBundleEncryption() = default;
  virtual EncryptedBundle Encrypt(const BundleFile& file) const = 0;
};

class IBundleDecryption {
 public:
  virtual ~IBundleDecryption() = default;
  virtual DecryptedBundle LoadBundle(const BundleFile& file) const = 0;
  virtual DecryptedBundle LoadBundleAsync(const BundleFile& file) const = 0;
  /// Tried when one of those meets a FormatError. An empty result declines.
  virtual DecryptedBundle LoadBundleFallback(const BundleFile& file) const = 0;
  /// The whole file, unscrambled.
  virtual NkBase::Bytes ReadFileData(const BundleFile& file) const = 0;
  virtual std::string ReadFileText(const BundleFile& file) const = 0;
};

class IWebBundleDecryption {
 public:
  virtual ~IWebBundleDecryption() = default;
  virtual std::shared_ptr<Bundle> LoadAssetBundle(WebBundleFile file) const = 0;
};

class IManifestProcess {
 public:
  virtual ~IManifestProcess() = default;
  /// Given the file once it is signed.
  virtual NkBase::Bytes ProcessManifest(NkBase::ByteView file) const = 0;
};

class IManifestRestore {
 public:
  virtual ~IManifestRestore() = default;
  /// Called on a background thread, before the signature is checked.
  virtual NkBase::Bytes RestoreManifest(NkBase::ByteView file) const = 0;
};

}  // namespace NkHost

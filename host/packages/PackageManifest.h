#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Bytes.h"

namespace NkHost {

/// What a manifest says of one bundle.
struct BundleInfo {
  std::string name;
  /// The size and SHA-256 of the file as it is stored.
  std::uint64_t size = 0;
  std::string sha256;
  /// The checksum of the bundle inside, once unscrambled.
  std::uint32_t checksum = 0;
  bool scrambled = false;
  /// The bundles that its assets need, as positions in the manifest.
  std::vector<std::size_t> dependencies;
  /// They apply to all of its assets.
  std::vector<std::string> tags;
  /// The SHA-256 of each of its assets that is code, by location.
  std::map<std::string, std::string> code;

  /// Changes with the content, so no version overwrites a file that another needs.
  std::string FileName() const;
};

/// One version of a package. Its file is a line with the publisher's signature, followed by the JSON that
/// was signed.
struct PackageManifest {
  std::string package;
  std::string version;
  std::vector<BundleInfo> bundles;
  /// Each location with the position of its bundle.
  std::map<std::string, std::size_t> assets;

  /// Throws FormatError unless the JSON is complete, its names are plain and its positions are in range.
  static PackageManifest Parse(std::string_view json);
  /// Checks the signature before it parses anything. Throws FormatError.
  static PackageManifest Open(NkBase::ByteView file, std::string_view publicKey);
  NkBase::Bytes Sign(std::string_view privateKey) const;

  std::vector<const BundleInfo*> AllBundles() const;
  /// The asset's own bundle, then all that this depends on, directly or not, in the manifest's order. Empty
  /// for an unknown location.
  std::vector<const BundleInfo*> BundlesOf(const std::string& location) const;
};

}  // namespace NkHost

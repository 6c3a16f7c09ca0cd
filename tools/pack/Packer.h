#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/packages/PackageManifest.h"
#include "host/packages/PackageServices.h"

namespace NkPack {

struct PackOptions {
  /// Its files are the assets, and their paths in it their locations: "Assets/Text/Hello.txt".
  std::filesystem::path input;
  /// Outside the input. It may hold earlier versions, which stay whole.
  std::filesystem::path output;

  std::string package = "QEngine";
  std::string version;
  /// Those whose version file is to name this version. A built-in package has the empty channel.
  std::vector<std::string> channels;

  /// By folder, relative to the input: its bundle's tags, and the folders whose bundles it depends on.
  std::multimap<std::string, std::string> tags, dependencies;

  std::string privateKey;
  std::shared_ptr<const NkHost::IBundleEncryption> encryption;
  std::shared_ptr<const NkHost::IManifestProcess> manifestProcess;
};

/// Writes one version of a package as a server is to hold it: a bundle for each folder that has files, the
/// signed manifest, and last of all the version files. The same input gives the same bytes.
///
/// Each file goes through ImportAsset. A native library, or a file that is called "*.dll.bytes", is marked as
/// code. A file that holds the private key is a PackageError.
NkHost::PackageManifest Pack(const PackOptions& options);

}  // namespace NkPack

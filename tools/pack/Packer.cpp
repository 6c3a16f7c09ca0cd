/*
 * Turns a folder of assets into one version of a package. Scan groups the files by folder,
 * WriteBundle imports, checks and stores each group, and Pack gathers the results in a manifest,
 * then signs and writes it. A bundle's index in the manifest is its folder's position in the
 * sorted Folders map, and the manifest's assets, tags and dependencies rely on that. The version
 * files come last, so that they name a version whose other files are already written.
 */
#include "tools/pack/Packer.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "host/engine/Files.h"
#include "host/packages/Crypto.h"
#include "host/packages/ImportAsset.h"
#include "host/packages/PackageError.h"
#include "host/packages/PackageNames.h"

namespace NkPack {

using namespace NkHost;

namespace {

namespace fs = std::filesystem;

/// The locations of each folder's own files.
using Folders = std::map<std::string, std::vector<std::string>>;

// The iterator promises no order: the map sorts the folders, and the map in WriteBundle sorts the
// files of each. Files directly in the input go under the empty folder name.
Folders Scan(const fs::path& input) {
  Folders folders;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(input)) {
    const fs::path location = entry.path().lexically_relative(input);
    if (entry.is_regular_file()) folders[location.parent_path()].push_back(location);
  }
  return folders;
}

// Gives the index of the folder's bundle, as Pack adds bundles in the map's order. With the
// folders "A" and "B", "B" gives 1.
std::size_t PositionOf(const std::string& folder, const Folders& folders) {
  const auto found = folders.find(folder);
  if (found == folders.end()) throw PackageError(folder, "The input has no files in such a folder.");
  return static_cast<std::size_t>(std::distance(folders.begin(), found));
}

/// "Assets/UI/Shop" gives "Assets_UI_Shop". A name that would lose more than its separators ends in a hash
/// of the folder, so no two are the same.
std::string BundleName(const std::string& folder) {
  constexpr std::size_t MAX_LENGTH = 120, HASH_LENGTH = 12;
  std::string name = folder.substr(0, MAX_LENGTH);
  std::ranges::replace_if(
      name, [](unsigned char c) { return c > 127 || !std::isalnum(c); }, '_');
  std::string restored = name;
  std::ranges::replace(restored, '_', '/');
  // "Assets/My_UI" becomes "Assets_My_UI" and is restored as "Assets/My/UI", which differs, so it
  // gets a hash. A folder name that was cut at MAX_LENGTH differs too.
  if (!name.empty() && restored == folder) return name;
  return name + "-" + Sha256::Of(NkBase::AsBytes(folder)).substr(0, HASH_LENGTH);
}

bool IsCode(const std::string& location, NkBase::ByteView content) {
  return location.ends_with(".dll.bytes") || NkBase::AsText(content).starts_with("\177ELF");
}

// The path need not exist yet, but the folder must, or canonical throws. For the folder "/in",
// "/in/out" gives "out" and is within, while "/out" gives "../out" and is not. The folder itself
// gives "." and counts as within.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative =
      fs::weakly_canonical(fs::absolute(path)).lexically_relative(fs::canonical(folder));
  return *relative.begin() != "..";
}

/// Gives the bytes to store. A scrambler reads its bundle from a file.
NkBase::Bytes Scramble(NkBase::Bytes plain, BundleInfo& bundle, const PackOptions& options) {
  if (!options.encryption) return plain;
  const fs::path scratch = options.output / (bundle.name + ".plain");
  ReplaceFile(scratch, plain);
  EncryptedBundle encrypted = options.encryption->Encrypt({bundle.name, scratch, bundle.checksum});
  fs::remove(scratch);
  bundle.scrambled = encrypted.scrambled;
  // The encryption may leave a bundle as it is; then the plain bytes are stored. The conditional
  // names an existing object, so without the move it would be copied.
  return std::move(encrypted.scrambled ? encrypted.data : plain);
}

BundleInfo WriteBundle(const std::string& folder, const std::vector<std::string>& locations,
                       const PackOptions& options) {
  BundleInfo bundle = {.name = BundleName(folder)};
  std::map<std::string, NkBase::Bytes> entries;
  for (const std::string& location : locations) {
    const NkBase::Bytes& content = entries[location] = ImportAsset(options.input, location);
    if (NkBase::AsText(content).find(options.privateKey) != std::string_view::npos) {
      throw PackageError(location, "It holds the private key, which must never be published.");
    }
    if (IsCode(location, content)) bundle.code[location] = Sha256::Of(content);
  }
  NkBase::Bytes plain = Bundle::Build(entries);
  bundle.checksum = Bundle::Checksum(plain);

  const NkBase::Bytes stored = Scramble(std::move(plain), bundle, options);
  // The size and hash describe the stored, perhaps scrambled bytes, whereas the checksum above is
  // of the plain bundle.
  bundle.size = stored.size();
  bundle.sha256 = Sha256::Of(stored);
  ReplaceFile(options.output / bundle.FileName(), stored);
  return bundle;
}

}  // namespace

PackageManifest Pack(const PackOptions& options) {
  const std::string manifestName = ManifestFileName(options.package, options.version);
  std::vector<std::string> versionNames;
  for (const std::string& channel : options.channels) {
    versionNames.push_back(VersionFileName(options.package, channel));
  }
  if (IsWithin(options.output, options.input)) {
    throw PackageError(options.output.native(),
                       "It lies in the input, so the next version would hold this one.");
  }
  const Folders folders = Scan(options.input);

  PackageManifest manifest = {.package = options.package, .version = options.version};
  for (const auto& [folder, locations] : folders) {
    // The folder's bundle is not in the list yet, so the present size is the index it is about to
    // get.
    for (const std::string& location : locations) manifest.assets[location] = manifest.bundles.size();
    manifest.bundles.push_back(WriteBundle(folder, locations, options));
  }
  for (const auto& [folder, tag] : options.tags) {
    manifest.bundles[PositionOf(folder, folders)].tags.push_back(tag);
  }
  for (const auto& [folder, needed] : options.dependencies) {
    // Both sides are looked up, so a dependency on a folder without files of its own throws before
    // the manifest is written.
    manifest.bundles[PositionOf(folder, folders)].dependencies.push_back(PositionOf(needed, folders));
  }

  const NkBase::Bytes file = manifest.Sign(options.privateKey);
  const auto& process = options.manifestProcess;
  // The signature is made first and the process works on the signed bytes, so a reader has to undo
  // the process before checking the signature.
  ReplaceFile(options.output / manifestName, process ? process->ProcessManifest(file) : file);
  for (const std::string& name : versionNames) {
    ReplaceFile(options.output / name, NkBase::AsBytes(options.version));
  }
  return manifest;
}

}  // namespace NkPack

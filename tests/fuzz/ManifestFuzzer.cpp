/*
 * Parses the input as a manifest and, if it is accepted, checks what the manifest promises about
 * file names and about the bundles that an asset needs. A FormatError is a proper refusal.
 */
#include <filesystem>

#include "foundation/Errors.h"
#include "host/packages/PackageManifest.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {

using NkHost::PackageManifest;

/// The input is a manifest's JSON, as if it bore the publisher's signature.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PackageManifest manifest;
  try {
    manifest = PackageManifest::Parse(NkBase::AsText({data, size}));
  } catch (const NkBase::FormatError&) {
    return 0;
  }

  for (const NkHost::BundleInfo* bundle : manifest.AllBundles()) {
    const std::filesystem::path file = bundle->FileName().c_str();
    Require(!file.has_parent_path() && file.extension() == ".bundle", "A bundle's file name is not plain.");
  }
  for (const auto& [location, position] : manifest.assets) {
    const auto needed = manifest.BundlesOf(location);
    // This compares addresses, so BundlesOf has to point into the manifest's own list and not at
    // copies.
    Require(needed.at(0) == &manifest.bundles.at(position), "An asset's own bundle does not come first.");
    Require(needed.size() <= manifest.bundles.size(), "An asset needs a bundle twice.");
  }
  return 0;
}

}  // namespace NkTest

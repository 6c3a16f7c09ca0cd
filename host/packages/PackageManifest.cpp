#include "host/packages/PackageManifest.h"

#include <set>

#include <nlohmann/json.hpp>

#include "foundation/Errors.h"
#include "host/packages/Crypto.h"
#include "host/packages/PackageNames.h"

namespace NkHost {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BundleInfo, name, size, sha256, checksum, scrambled, dependencies, tags,
                                   code)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PackageManifest, package, version, bundles, assets)

namespace {

using nlohmann::json;

constexpr int FORMAT = 1;
constexpr std::uint64_t MAX_BUNDLE_SIZE = std::uint64_t{1} << 32;
constexpr std::size_t DIGITS_IN_FILE_NAME = 32;

void Require(bool condition, const char* fault) {
  if (!condition) throw NkBase::FormatError(fault);
}

// Converting a fraction that is out of an integer's range would be undefined. This is no parser callback,
// with which parsing takes time in the square of the number of bundles.
void RefuseFractions(const json& document) {
  for (std::vector<const json*> open = {&document}; !open.empty();) {
    const json& value = *open.back();
    open.pop_back();
    Require(!value.is_number_float(), "The manifest has a number that is not an integer.");
    if (!value.is_structured()) continue;
    for (const json& child : value) open.push_back(&child);
  }
}

void Validate(const PackageManifest& manifest) {
  Require(IsPlainName(manifest.package) && IsPlainName(manifest.version),
          "The manifest's package or version is not a plain name.");
  std::set<std::string_view> names;
  for (const BundleInfo& bundle : manifest.bundles) {
    Require(IsPlainName(bundle.name), "A bundle's name is not a plain name.");
    Require(names.insert(bundle.name).second, "Two bundles have the same name.");
    Require(IsHex(bundle.sha256, Sha256::DIGEST_LENGTH), "A bundle's SHA-256 is malformed.");
    Require(bundle.size <= MAX_BUNDLE_SIZE, "A bundle is too large.");
    for (const std::size_t dependency : bundle.dependencies) {
      Require(dependency < manifest.bundles.size(), "A bundle depends on one that is not listed.");
    }
  }
  for (const auto& [location, bundle] : manifest.assets) {
    Require(bundle < manifest.bundles.size(), "An asset's bundle is not listed.");
  }
}

}  // namespace

std::string BundleInfo::FileName() const {
  return name + "_" + sha256.substr(0, DIGITS_IN_FILE_NAME) + ".bundle";
}

PackageManifest PackageManifest::Parse(std::string_view text) try {
  const json document = json::parse(text);
  RefuseFractions(document);
  Require(document.at("format") == FORMAT, "The manifest is in a format that this app does not know.");
  auto manifest = document.get<PackageManifest>();
  Validate(manifest);
  return manifest;
} catch (const json::exception& error) {
  throw NkBase::FormatError(std::string("The manifest is malformed: ") + error.what());
}

PackageManifest PackageManifest::Open(NkBase::ByteView file, std::string_view publicKey) {
  constexpr std::size_t LENGTH = Ed25519::SIGNATURE_LENGTH;
  const std::string_view text = NkBase::AsText(file);
  Require(text.find('\n') == LENGTH &&
              Ed25519::Verify(publicKey, file.subspan(LENGTH + 1), text.substr(0, LENGTH)),
          "The manifest does not bear the publisher's signature.");
  return Parse(text.substr(LENGTH + 1));
}

NkBase::Bytes PackageManifest::Sign(std::string_view privateKey) const {
  json document = *this;
  document["format"] = FORMAT;
  const std::string text = document.dump(1) + '\n';
  return NkBase::ToBytes(Ed25519::Sign(privateKey, NkBase::AsBytes(text)) + '\n' + text);
}

std::vector<const BundleInfo*> PackageManifest::AllBundles() const {
  std::vector<const BundleInfo*> all;
  for (const BundleInfo& bundle : bundles) all.push_back(&bundle);
  return all;
}

std::vector<const BundleInfo*> PackageManifest::BundlesOf(const std::string& location) const {
  const auto asset = assets.find(location);
  if (asset == assets.end()) return {};

  std::set<std::size_t> reached = {asset->second};
  for (std::vector<std::size_t> open = {asset->second}; !open.empty();) {
    const BundleInfo& bundle = bundles[open.back()];
    open.pop_back();
    for (const std::size_t dependency : bundle.dependencies) {
      if (reached.insert(dependency).second) open.push_back(dependency);
    }
  }

  std::vector<const BundleInfo*> needed = {&bundles[asset->second]};
  for (const std::size_t position : reached) {
    if (position != asset->second) needed.push_back(&bundles[position]);
  }
  return needed;
}

}  // namespace NkHost

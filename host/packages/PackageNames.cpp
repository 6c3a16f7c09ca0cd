/*
 * Builds the file names of a package's versions and manifests, and refuses with a PackageError the
 * parts that are not plain. Package "base" at version "1.2" gives "Manifest_base_1.2.manifest".
 * The channel or version is checked by the caller of FileName, which itself checks the package.
 */
#include "host/packages/PackageNames.h"

#include <algorithm>

#include "host/engine/Files.h"
#include "host/packages/PackageError.h"

namespace NkHost {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 200;

bool IsPlainCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '+' || c == '-';
}

std::string FileName(std::string_view package, std::string_view variant, std::string_view extension) {
  RequirePlainName(package);
  return std::string("Manifest_").append(package).append("_").append(variant).append(extension);
}

}  // namespace

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.size() <= MAX_NAME_LENGTH && std::ranges::all_of(name, IsPlainCharacter) &&
         name != "." && name.find("..") == std::string_view::npos;
}

void RequirePlainName(std::string_view name) {
  if (IsPlainName(name)) return;
  // The refused name may be of any length and content, so the message takes its first 200
  // characters at most and shows those outside printable ASCII as "?".
  std::string shown(name.substr(0, MAX_NAME_LENGTH));
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  throw PackageError(shown, "This is not a plain name.");
}

std::string VersionFileName(std::string_view package, std::string_view channel) {
  if (!channel.empty()) RequirePlainName(channel);
  return FileName(package, channel, ".version");
}

std::string ManifestFileName(std::string_view package, std::string_view version) {
  RequirePlainName(version);
  return FileName(package, version, ".manifest");
}

std::string ParseVersionFile(const std::string& fileName, NkBase::ByteView file) {
  std::string version = DecodeText(file);
  // For a file of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so all of it
  // is erased and the empty version is refused below.
  version.erase(version.find_last_not_of(" \t\r\n") + 1);
  if (!IsPlainName(version)) throw PackageError(fileName, "The version in it is not a plain name.");
  return version;
}

}  // namespace NkHost

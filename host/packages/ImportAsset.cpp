#include "host/packages/ImportAsset.h"

#include <algorithm>
#include <map>
#include <utility>

#include "host/engine/Files.h"
#include "host/packages/Bundle.h"
#include "host/packages/PackageError.h"

namespace NkHost {
namespace {

NkBase::Bytes ReadProjectFile(const std::filesystem::path& projectFolder,
                              const std::filesystem::path& location) {
  if (location.is_absolute() || std::count(location.begin(), location.end(), "..") > 0) {
    throw PackageError(location.native(), "The file is not in the project.");
  }
  auto file = ReadFile(projectFolder / location);
  if (!file) throw PackageError(location.native(), "There is no such file.");
  return std::move(*file);
}

}  // namespace

NkBase::Bytes ImportAsset(const std::filesystem::path& projectFolder, const std::string& location) {
  NkBase::Bytes file = ReadProjectFile(projectFolder, location);
  if (!location.ends_with(SPRITE_COLLECTION_EXTENSION)) return file;

  std::map<std::string, NkBase::Bytes> images;
  for (const std::string& line : NonEmptyLines(DecodeText(file))) {
    images[line] = ReadProjectFile(projectFolder, line);
  }
  return Bundle::Build(images);
}

}  // namespace NkHost

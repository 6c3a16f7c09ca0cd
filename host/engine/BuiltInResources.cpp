/*
 * Finds a resource by listing its folder and comparing file names without their extensions.
 */
#include "host/engine/BuiltInResources.h"

#include "host/engine/Files.h"

namespace NkHost {

std::optional<NkBase::Bytes> BuiltInResources::Read(std::string_view path) const {
  const std::filesystem::path wanted = m_Folder / path;
  // With an error code to fill, a missing folder gives an empty listing instead of an exception.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), noFolder)) {
    // "ui/logo" matches "logo.png", but "logo.min.png" has the stem "logo.min" and is passed over.
    if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) return ReadFile(entry.path());
  }
  return std::nullopt;
}

std::optional<std::string> BuiltInResources::ReadText(std::string_view path) const {
  const auto bytes = Read(path);
  return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

}  // namespace NkHost

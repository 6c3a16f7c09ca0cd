#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/Bytes.h"
#include "host/engine/Object.h"

namespace NkHost {

/// The files that are built into the app. A resource's path is that of its file without the extension, so no
/// two files of a folder may differ in that alone.
class BuiltInResources {
 public:
  explicit BuiltInResources(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

  std::optional<NkBase::Bytes> Read(std::string_view path) const;
  std::optional<std::string> ReadText(std::string_view path) const;

  /// A new asset, made by `T::Decode(name, bytes)`, that lives until it is destroyed. Empty when there is
  /// no such resource; what Decode throws for a malformed one reaches the caller.
  template <class T>
  Handle<T> Load(std::string_view path) const {
    const auto bytes = Read(path);
    if (!bytes) return nullptr;
    return T::Decode(std::string(path.substr(path.rfind('/') + 1)), *bytes);
  }

 private:
  std::filesystem::path m_Folder;
};

}  // namespace NkHost

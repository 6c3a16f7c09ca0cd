#pragma once

#include <filesystem>
#include <memory>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/filesystem/FileSystem.h"

namespace NkHost {

/// Makes, opens and deletes file systems, always for reading and writing. Failures are FrameworkErrors.
class FileSystemComponent final : public FrameworkComponent {
 public:
  /// An empty one, in place of whatever file is at the path.
  std::unique_ptr<FileSystem> CreateFileSystem(const std::filesystem::path& fullPath, int maxFileCount,
                                               int maxBlockCount) const;

  /// Fails when the file is missing or damaged, which it reads through to find out.
  std::unique_ptr<FileSystem> LoadFileSystem(const std::filesystem::path& fullPath) const;

  /// Closes it and deletes its file. To close it only, drop it.
  void DestroyFileSystem(std::unique_ptr<FileSystem> fileSystem) const;
};

}  // namespace NkHost

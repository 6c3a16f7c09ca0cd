#include "host/framework/filesystem/FileSystemComponent.h"

namespace NkHost {

std::unique_ptr<FileSystem> FileSystemComponent::CreateFileSystem(const std::filesystem::path& fullPath,
                                                                  int maxFileCount, int maxBlockCount) const {
  FileSystem::Delete(fullPath);
  return std::unique_ptr<FileSystem>(new FileSystem(fullPath, maxFileCount, maxBlockCount));
}

std::unique_ptr<FileSystem> FileSystemComponent::LoadFileSystem(const std::filesystem::path& fullPath) const {
  return std::unique_ptr<FileSystem>(new FileSystem(fullPath));
}

void FileSystemComponent::DestroyFileSystem(std::unique_ptr<FileSystem> fileSystem) const {
  const std::filesystem::path fullPath = fileSystem->FullPath();
  fileSystem.reset();
  FileSystem::Delete(fullPath);
}

}  // namespace NkHost

#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/packages/ByteStream.h"

namespace NkHost {

/// Reads an existing file. Failures are std::filesystem::filesystem_error.
class FileStream : public ByteStream {
 public:
  /// Position 0 is `offset` bytes into the file.
  explicit FileStream(std::filesystem::path path, std::uint64_t offset = 0);

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  void Seek(std::uint64_t position) final;

 private:
  std::filesystem::path m_Path;
  std::uint64_t m_Offset;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_File;
};

}  // namespace NkHost

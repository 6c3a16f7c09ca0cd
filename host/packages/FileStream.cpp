#include "host/packages/FileStream.h"

#include <utility>

#include "host/engine/Files.h"

namespace NkHost {

FileStream::FileStream(std::filesystem::path path, std::uint64_t offset)
    : m_Path(std::move(path)), m_Offset(offset), m_File(std::fopen(m_Path.c_str(), "rbe"), &std::fclose) {
  if (!m_File) ThrowFileError("cannot open", m_Path);
  Seek(0);
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
  if (buffer.empty()) return 0;
  const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), m_File.get());
  if (std::ferror(m_File.get())) ThrowFileError("cannot read", m_Path);
  return count;
}

void FileStream::Seek(std::uint64_t position) {
  if (fseeko(m_File.get(), static_cast<off_t>(m_Offset + position), SEEK_SET) != 0) {
    ThrowFileError("cannot seek in", m_Path);
  }
}

}  // namespace NkHost

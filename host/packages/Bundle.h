#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Task.h"
#include "host/packages/ByteStream.h"

namespace NkHost {

/// Named files in one container: the mark "NKB1", the number of entries, each entry's name length, name and
/// size, and then their contents in that order. Numbers are 32 bits, little-endian.
///
/// Loading passes over the whole once, for its checksum, and keeps only the index. Bytes that are no bundle,
/// or that have another checksum, are a FormatError.
class Bundle {
  struct Key {};  // keeps the constructor to the Load functions

 public:
  using Request = NkBase::Task<std::shared_ptr<Bundle>>;

  static NkBase::Bytes Build(const std::map<std::string, NkBase::Bytes>& entries);
  /// CRC-32.
  static std::uint32_t Checksum(NkBase::ByteView bundle);

  /// The stream is never asked for more than `bufferSize` bytes at a time.
  static std::shared_ptr<Bundle> LoadFromStream(std::shared_ptr<ByteStream> stream, std::uint32_t checksum,
                                                std::size_t bufferSize);
  static std::shared_ptr<Bundle> LoadFromFile(const std::filesystem::path& path, std::uint32_t checksum,
                                              std::uint64_t offset = 0);
  static std::shared_ptr<Bundle> LoadFromMemory(NkBase::Bytes bytes, std::uint32_t checksum);

  /// These keep to the FrameBudget.
  static Request LoadFromStreamAsync(std::shared_ptr<ByteStream> stream, std::uint32_t checksum,
                                     std::size_t bufferSize);
  static Request LoadFromFileAsync(const std::filesystem::path& path, std::uint32_t checksum,
                                   std::uint64_t offset = 0);

  Bundle(Key, std::shared_ptr<ByteStream> stream, std::size_t bufferSize);

  /// In ordinal order.
  std::vector<std::string> Names() const;

  /// Throws FormatError when there is no such entry, or the stream has lost it.
  NkBase::Bytes Read(const std::string& name);

 private:
  struct Entry {
    std::uint64_t offset, size;
  };

  /// Adds the next bytes to the length and the checksum. False at the end.
  bool ScanSlice();
  void ReadIndex(std::uint32_t expectedChecksum);
  std::uint32_t ReadNumber();
  NkBase::Bytes ReadBytes(std::uint64_t count);

  std::shared_ptr<ByteStream> m_Stream;
  std::size_t m_BufferSize;
  std::uint64_t m_Length = 0;
  std::uint32_t m_Checksum = 0;
  std::map<std::string, Entry> m_Index;
};

}  // namespace NkHost

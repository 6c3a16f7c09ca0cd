#include "host/packages/Bundle.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <zlib.h>

#include "host/engine/Engine.h"
#include "host/packages/FileStream.h"
#include "host/packages/FrameBudget.h"

namespace NkHost {
namespace {

using NkBase::Bytes;
using NkBase::FormatError;

constexpr std::string_view MARK = "NKB1";
constexpr std::size_t NUMBER_SIZE = 4;
constexpr std::size_t DEFAULT_BUFFER_SIZE = 64 << 10;
constexpr std::size_t SLICE_SIZE = 256 << 10;  // scanned between two looks at the clock

class MemoryStream final : public ByteStream {
 public:
  explicit MemoryStream(Bytes bytes) : m_Bytes(std::move(bytes)) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    const std::size_t count = std::min(buffer.size(), m_Bytes.size() - m_Position);
    std::copy_n(m_Bytes.data() + m_Position, count, buffer.data());
    m_Position += count;
    return count;
  }
  void Seek(std::uint64_t position) override { m_Position = std::min(position, m_Bytes.size()); }

 private:
  Bytes m_Bytes;
  std::size_t m_Position = 0;
};

void Append(Bytes& bundle, NkBase::ByteView bytes) {
  bundle.insert(bundle.end(), bytes.begin(), bytes.end());
}

void AppendNumber(Bytes& bundle, std::size_t number) {
  if (number > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("An asset is too large.");
  for (std::size_t i = 0; i < NUMBER_SIZE; ++i) bundle.push_back(static_cast<std::uint8_t>(number >> 8 * i));
}

}  // namespace

Bytes Bundle::Build(const std::map<std::string, Bytes>& entries) {
  Bytes bundle = NkBase::ToBytes(MARK);
  AppendNumber(bundle, entries.size());
  for (const auto& [name, content] : entries) {
    AppendNumber(bundle, name.size());
    Append(bundle, NkBase::AsBytes(name));
    AppendNumber(bundle, content.size());
  }
  for (const auto& [name, content] : entries) Append(bundle, content);
  return bundle;
}

std::uint32_t Bundle::Checksum(NkBase::ByteView bundle) {
  return static_cast<std::uint32_t>(crc32_z(0, bundle.data(), bundle.size()));
}

std::shared_ptr<Bundle> Bundle::LoadFromStream(std::shared_ptr<ByteStream> stream, std::uint32_t checksum,
                                               std::size_t bufferSize) {
  auto bundle = std::make_shared<Bundle>(Key{}, std::move(stream), bufferSize);
  while (bundle->ScanSlice()) continue;
  bundle->ReadIndex(checksum);
  return bundle;
}

Bundle::Request Bundle::LoadFromStreamAsync(std::shared_ptr<ByteStream> stream, std::uint32_t checksum,
                                            std::size_t bufferSize) {
  auto bundle = std::make_shared<Bundle>(Key{}, std::move(stream), bufferSize);
  while (bundle->ScanSlice()) {
    if (FrameBudget::IsSpent()) co_await Engine::NextFrame();
  }
  bundle->ReadIndex(checksum);
  co_return bundle;
}

std::shared_ptr<Bundle> Bundle::LoadFromFile(const std::filesystem::path& path, std::uint32_t checksum,
                                             std::uint64_t offset) {
  return LoadFromStream(std::make_shared<FileStream>(path, offset), checksum, DEFAULT_BUFFER_SIZE);
}

Bundle::Request Bundle::LoadFromFileAsync(const std::filesystem::path& path, std::uint32_t checksum,
                                          std::uint64_t offset) {
  return LoadFromStreamAsync(std::make_shared<FileStream>(path, offset), checksum, DEFAULT_BUFFER_SIZE);
}

std::shared_ptr<Bundle> Bundle::LoadFromMemory(Bytes bytes, std::uint32_t checksum) {
  return LoadFromStream(std::make_shared<MemoryStream>(std::move(bytes)), checksum, DEFAULT_BUFFER_SIZE);
}

Bundle::Bundle(Key, std::shared_ptr<ByteStream> stream, std::size_t bufferSize)
    : m_Stream(std::move(stream)), m_BufferSize(bufferSize) {
  if (bufferSize == 0) throw std::invalid_argument("A bundle cannot be read through an empty buffer.");
  m_Stream->Seek(0);
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  names.reserve(m_Index.size());
  for (const auto& [name, entry] : m_Index) names.push_back(name);
  return names;
}

Bytes Bundle::Read(const std::string& name) {
  const auto entry = m_Index.find(name);
  if (entry == m_Index.end()) throw FormatError("The bundle does not hold '" + name + "'.");
  m_Stream->Seek(entry->second.offset);
  return ReadBytes(entry->second.size);
}

bool Bundle::ScanSlice() {
  Bytes buffer(m_BufferSize);
  for (const std::uint64_t end = m_Length + SLICE_SIZE; m_Length < end;) {
    const std::size_t count = m_Stream->Read(buffer);
    if (count == 0) return false;
    m_Checksum = static_cast<std::uint32_t>(crc32_z(m_Checksum, buffer.data(), count));
    m_Length += count;
  }
  return true;
}

void Bundle::ReadIndex(std::uint32_t expectedChecksum) {
  if (m_Checksum != expectedChecksum) throw FormatError("The bundle has the wrong checksum.");
  m_Stream->Seek(0);
  if (NkBase::AsText(ReadBytes(MARK.size())) != MARK) throw FormatError("This is not a bundle.");

  std::uint64_t indexSize = MARK.size() + NUMBER_SIZE, contentSize = 0;
  for (std::uint32_t count = ReadNumber(); count > 0; --count) {
    const Bytes name = ReadBytes(ReadNumber());
    const Entry entry = {contentSize, ReadNumber()};
    if (!m_Index.emplace(NkBase::AsText(name), entry).second) throw FormatError("The bundle repeats a name.");
    indexSize += 2 * NUMBER_SIZE + name.size();
    contentSize += entry.size;
  }
  if (contentSize != m_Length - indexSize) throw FormatError("The bundle's index does not fit its length.");
  for (auto& [name, entry] : m_Index) entry.offset += indexSize;
}

std::uint32_t Bundle::ReadNumber() {
  const Bytes bytes = ReadBytes(NUMBER_SIZE);
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < NUMBER_SIZE; ++i) number |= std::uint32_t{bytes[i]} << 8 * i;
  return number;
}

Bytes Bundle::ReadBytes(std::uint64_t count) {
  constexpr const char* CUT_SHORT = "The bundle is cut short.";
  if (count > m_Length) throw FormatError(CUT_SHORT);  // before anything is allocated for it
  Bytes bytes(count);
  for (std::span<std::uint8_t> rest = bytes; !rest.empty();) {
    const std::size_t size = std::min(rest.size(), m_BufferSize);
    if (m_Stream->Read(rest.first(size)) != size) throw FormatError(CUT_SHORT);
    rest = rest.subspan(size);
  }
  return bytes;
}

}  // namespace NkHost

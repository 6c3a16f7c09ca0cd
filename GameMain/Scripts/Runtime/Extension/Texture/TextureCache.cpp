/*
 * Keeps named image files in a single file system file and moves them to a larger one when it is
 * full. The constructor only opens what exists; Write goes through CheckFileSystem, which creates
 * the file on first use and calls Grow when there is no room. Grow copies the entries, records the
 * new name in the settings and only then destroys the old file. Reading and copying share
 * m_Buffer, and Has, Read and Write turn a FrameworkError into an empty answer through Attempt.
 */
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureCache.h"

#include <algorithm>
#include <utility>

#include "host/engine/Engine.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/Log.h"

namespace FrameworkExtensions::Texture {

using namespace NkHost;
using NkBase::ByteView;

namespace {

constexpr const char* NAME_SETTING = "TextureFileSystemFullPath";
constexpr const char* FIRST_NAME = "TextureFileSystem";
constexpr const char* SECOND_NAME = "TextureFileSystemNew";
// Sets the block count: a file for 64 entries gets 512 blocks, and one for 128 gets 1024.
constexpr int BLOCKS_PER_FILE = 8;

std::filesystem::path PathOf(const std::string& name) {
  return Engine::App().persistentDataPath / (name + ".dat");
}

/// What the operation answers, or an empty answer when a file fails it.
template <class F>
auto Attempt(F operation) -> decltype(operation()) {
  // The empty answer is false, nullopt or a null pointer, according to the operation. Errors of
  // other types pass through.
  try {
    return operation();
  } catch (const FrameworkError& error) {
    Log::Error("The texture cache failed. {0}", error.what());
    return decltype(operation())();
  }
}

}  // namespace

TextureCache::TextureCache(Handle<FileSystemComponent> fileSystems, Handle<SettingComponent> settings,
                           int maxFileCount, std::size_t bufferLength)
    : m_FileSystemComponent(std::move(fileSystems)),
      m_SettingComponent(std::move(settings)),
      m_FileSystemMaxFileLength(maxFileCount),
      m_Buffer(std::max<std::size_t>(bufferLength, 1)) {
  const std::filesystem::path path = PathOf(CurrentName());
  // Without a file there is nothing to open and no error to log; the first write creates it.
  if (std::error_code ignored; !std::filesystem::exists(path, ignored)) return;
  m_TextureFileSystem = Attempt([&] { return m_FileSystemComponent->LoadFileSystem(path); });
}

bool TextureCache::Has(std::string_view name) const {
  return m_TextureFileSystem && Attempt([&] { return m_TextureFileSystem->HasFile(name); });
}

std::optional<ByteView> TextureCache::Read(std::string_view name) {
  if (!m_TextureFileSystem) return std::nullopt;
  return Attempt([&] { return ReadIntoBuffer(name); });
}

bool TextureCache::Write(std::string_view name, ByteView content) {
  // The check comes first because it may create or replace m_TextureFileSystem.
  return Attempt([&] { return CheckFileSystem() && m_TextureFileSystem->WriteFile(name, content); });
}

std::string TextureCache::CurrentName() const {
  return m_SettingComponent->GetString(NAME_SETTING, FIRST_NAME);
}

std::unique_ptr<FileSystem> TextureCache::Create(const std::string& name, int maxFileCount) const {
  return m_FileSystemComponent->CreateFileSystem(PathOf(name), maxFileCount, maxFileCount * BLOCKS_PER_FILE);
}

std::optional<ByteView> TextureCache::ReadIntoBuffer(std::string_view name) {
  const std::optional<std::size_t> length = m_TextureFileSystem->FileLength(name);
  if (!length) return std::nullopt;
  // The constructor makes the size at least 1, because doubling 0 would never end. For an entry of
  // 5000 bytes, a buffer of 1024 goes through 2048 and 4096 to 8192.
  std::size_t size = m_Buffer.size();
  while (size < *length) size *= 2;
  m_Buffer.resize(size);
  return m_TextureFileSystem->ReadFile(name, m_Buffer);
}

bool TextureCache::CheckFileSystem() {
  if (!m_TextureFileSystem) m_TextureFileSystem = Create(CurrentName(), m_FileSystemMaxFileLength);
  if (m_TextureFileSystem->FileCount() < m_TextureFileSystem->MaxFileCount()) return true;
  if (m_CannotGrow) return false;
  try {
    Grow();
    return true;
  } catch (const FrameworkError& error) {
    // Trying again at every save would copy every entry each time, and fill the disk each time.
    m_CannotGrow = true;
    Log::Error(
        "The texture cache is full and could not grow, so it takes no new entries until the next "
        "launch. {0}",
        error.what());
    return false;
  }
}

void TextureCache::Grow() {
  // Going by the open file, which must never be the one that is replaced, whatever the setting says by now.
  const std::string name = m_TextureFileSystem->FullPath().stem() == FIRST_NAME ? SECOND_NAME : FIRST_NAME;
  // A full "TextureFileSystem" with room for 64 is followed by "TextureFileSystemNew" with 128,
  // and that by "TextureFileSystem" with 256.
  std::unique_ptr<FileSystem> larger = Create(name, 2 * m_TextureFileSystem->MaxFileCount());
  try {
    larger->Batch([&] { CopyEntriesTo(*larger); });
    // Comes after the copying, so that an interruption until then leaves the setting on the old,
    // complete file.
    MakeCurrent(name);
  } catch (...) {
    Attempt([&] { m_FileSystemComponent->DestroyFileSystem(std::move(larger)); });
    throw;
  }
  // The exchange puts the larger file in use before the old one is destroyed, so when that fails
  // with a FrameworkError the cache goes on with the new file and the failure is only logged.
  Attempt([&] {
    m_FileSystemComponent->DestroyFileSystem(std::exchange(m_TextureFileSystem, std::move(larger)));
  });
}

void TextureCache::CopyEntriesTo(FileSystem& other) {
  for (const std::string& name : m_TextureFileSystem->FileNames()) {
    const std::optional<ByteView> content = ReadIntoBuffer(name);
    if (!content || !other.WriteFile(name, *content)) {
      throw FrameworkError("'" + name + "' could not be copied.");
    }
  }
}

void TextureCache::MakeCurrent(const std::string& name) {
  const std::string previous = CurrentName();
  m_SettingComponent->SetString(NAME_SETTING, name);
  if (m_SettingComponent->Save()) return;
  // Put back so that the setting does not name the larger file, which Grow destroys after the
  // throw.
  m_SettingComponent->SetString(NAME_SETTING, previous);
  throw FrameworkError("The name of the larger file could not be saved.");
}

}  // namespace FrameworkExtensions::Texture

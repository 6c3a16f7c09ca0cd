#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/framework/SettingComponent.h"
#include "host/framework/filesystem/FileSystemComponent.h"

namespace FrameworkExtensions::Texture {

/// Image files by name, in one file of the persistent data folder. A cache file that is full is replaced by
/// one twice its size, under the other of two names; a setting says which is current. However that is
/// interrupted, the current one has every entry. Once growing has failed, a full cache takes no new entries
/// until the next launch, and serves those it has.
///
/// A failure is logged and answered as a miss or a refusal.
class TextureCache {
 public:
  /// Opens the current cache file. One that is damaged counts as absent, and the first write replaces it.
  TextureCache(NkHost::Handle<NkHost::FileSystemComponent> fileSystems,
               NkHost::Handle<NkHost::SettingComponent> settings, int maxFileCount, std::size_t bufferLength);

  bool Has(std::string_view name) const;
  /// The bytes are valid until the next call.
  std::optional<NkBase::ByteView> Read(std::string_view name);
  /// Replaces an entry of that name.
  bool Write(std::string_view name, NkBase::ByteView content);

 private:
  std::string CurrentName() const;
  std::unique_ptr<NkHost::FileSystem> Create(const std::string& name, int maxFileCount) const;
  std::optional<NkBase::ByteView> ReadIntoBuffer(std::string_view name);
  /// Whether there is room for an entry, growing the cache if need be.
  bool CheckFileSystem();
  void Grow();
  void CopyEntriesTo(NkHost::FileSystem& other);
  void MakeCurrent(const std::string& name);

  NkHost::Handle<NkHost::FileSystemComponent> m_FileSystemComponent;
  NkHost::Handle<NkHost::SettingComponent> m_SettingComponent;
  int m_FileSystemMaxFileLength;                            // of a cache file that starts from nothing
  std::unique_ptr<NkHost::FileSystem> m_TextureFileSystem;  // null while there is no cache file
  NkBase::Bytes m_Buffer;                                   // doubles as needed, and never shrinks
  bool m_CannotGrow = false;                                // growing has failed in this launch
};

}  // namespace FrameworkExtensions::Texture

#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "foundation/Bytes.h"
#include "host/engine/Object.h"

namespace NkHost {

/// Stands for a font that is installed on the device. Its resource names the file, which is not opened until
/// something is drawn with it:
///
///     {"file": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "bold": true}
class Font final : public Object {
 public:
  Font(std::string name, std::filesystem::path file, bool bold)
      : Object(std::move(name)), m_File(std::move(file)), m_Bold(bold) {}

  /// Throws FormatError.
  static Handle<Font> Decode(const std::string& name, NkBase::ByteView resource);

  const std::filesystem::path& File() const { return m_File; }
  bool IsBold() const { return m_Bold; }

 private:
  std::filesystem::path m_File;
  bool m_Bold;
};

}  // namespace NkHost

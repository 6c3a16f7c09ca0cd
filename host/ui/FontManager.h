#pragma once

#include <string>

#include "host/ui/Font.h"

namespace NkHost {

/// The fonts that labels ask for by name.
class FontManager {
 public:
  /// Replaces an earlier font of that name.
  static void Register(std::string name, Handle<Font> font);
  /// Empty when there is none.
  static Handle<Font> Find(const std::string& name);
};

}  // namespace NkHost

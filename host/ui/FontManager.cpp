/*
 * Keeps one map of fonts for the whole process, whose handles are shared with every caller that
 * looks up the same name.
 */
#include "host/ui/FontManager.h"

#include <map>

namespace NkHost {
namespace {

std::map<std::string, Handle<Font>> s_Fonts;

}  // namespace

void FontManager::Register(std::string name, Handle<Font> font) {
  s_Fonts.insert_or_assign(std::move(name), std::move(font));
}

Handle<Font> FontManager::Find(const std::string& name) {
  const auto font = s_Fonts.find(name);
  return font == s_Fonts.end() ? nullptr : font->second;
}

}  // namespace NkHost

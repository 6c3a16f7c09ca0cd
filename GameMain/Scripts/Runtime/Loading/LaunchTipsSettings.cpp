/*
 * Decodes the launch tips asset from JSON and picks the entry for a language. JSON errors leave
 * Decode as a FormatError that names the asset, but an empty list decodes without complaint and
 * throws only when tips are asked for.
 */
#include "GameMain/Scripts/Runtime/Loading/LaunchTipsSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "host/framework/FrameworkError.h"

namespace NkGame::Data {

NkHost::Handle<LaunchTipsSettings> LaunchTipsSettings::Decode(const std::string& name,
                                                              NkBase::ByteView file) {
  try {
    const auto json = nlohmann::json::parse(NkBase::AsText(file));
    std::vector<TipsLanguage> entries;
    for (const nlohmann::json& entry : json.at("tips")) {
      // Only the language is read; the content stays the empty LabelContent that TipsLanguage
      // makes by default.
      entries.emplace_back().language = entry.at("language").get<std::string>();
    }
    return Create<LaunchTipsSettings>(name, std::move(entries));
  } catch (const nlohmann::json::exception& error) {
    throw NkBase::FormatError("'" + name + "' is not a launch tips asset: " + error.what());
  }
}

std::shared_ptr<const LabelContent> LaunchTipsSettings::GetCurLanguageTips(
    std::string_view curLanguage) const {
  if (tips.empty()) throw NkHost::FrameworkError("The launch tips asset '" + Name() + "' has no entries.");
  // The match is exact, so with entries "English" and "French", "french" falls back to "English".
  const auto entry = std::ranges::find(tips, curLanguage, &TipsLanguage::language);
  return (entry == tips.end() ? tips.front() : *entry).content;
}

}  // namespace NkGame::Data

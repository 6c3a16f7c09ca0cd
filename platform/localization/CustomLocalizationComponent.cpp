/*
 * Looks up launch-screen texts by number in a table that is replaced when the language changes.
 * SetLanguage raises SwitchLDone, whose listener ReloadTable reads the JSON rows through
 * ReadTable; GetString then serves them unless a GetStringEvent listener answers first. The
 * table's path comes from SettingsUtils::lanCode and not from the language passed in, so the two
 * must be set in step.
 */
#include "platform/localization/CustomLocalizationComponent.h"

#include <nlohmann/json.hpp>

#include "host/ui/UIPackage.h"
#include "platform/settings/IsInt32.h"
#include "platform/settings/SettingsUtils.h"

namespace NkPlatform {

using namespace NkHost;

namespace {

std::unordered_map<std::int32_t, TBLanguageLaunchConfig> ReadTable(const std::string& path) {
  const auto text = Engine::Resources().ReadText(path);
  if (!text) throw NkBase::FormatError("There is no such resource.");
  const auto rows = nlohmann::json::parse(*text);
  if (!rows.is_array()) throw NkBase::FormatError("It is not an array.");

  std::unordered_map<std::int32_t, TBLanguageLaunchConfig> table;
  for (const nlohmann::json& row : rows) {
    const nlohmann::json& key = row.at("key");
    // The JSON library converts numbers without a range check, and 1.5 would silently become 1, so
    // the key is checked first.
    if (!IsInt32(key)) throw NkBase::FormatError(key.dump() + " is no key.");
    const TBLanguageLaunchConfig config{key.get<std::int32_t>(), row.value("text", "")};
    // The first row with a key wins; later duplicates are dropped.
    table.try_emplace(config.key, config);
  }
  return table;
}

}  // namespace

void CustomLocalizationComponent::OnCreate() {
  FrameworkComponent::OnCreate();
  const SystemLanguage device = Engine::App().systemLanguage;
  if (device == SystemLanguage::ChineseSimplified || device == SystemLanguage::ChineseTraditional) {
    language = device;
  }
  // Added at creation, so that it runs before listeners added afterwards and they find the new
  // table.
  SwitchLDone.Add({this, &CustomLocalizationComponent::ReloadTable});
}

void CustomLocalizationComponent::SetLanguage(SystemLanguage value) {
  language = value;
  UIPackage::SetBranch(NkBase::EnumName(value));
  SwitchLDone(value);
}

void CustomLocalizationComponent::ReloadTable(SystemLanguage) {
  // Cleared first, so that a failed load leaves no texts of the previous language behind.
  tBLanguageLaunchConfigs.clear();
  const std::string path = SettingsUtils::lanCode + "/tblanguagelaunch";
  try {
    tBLanguageLaunchConfigs = ReadTable(path);
  } catch (const std::exception& error) {
    Log::Error("Cannot load the launch texts '{0}': {1}", path, error.what());
  }
}

std::string CustomLocalizationComponent::GetString(std::int32_t key, TextArgs args) const {
  if (auto answer = GetStringEvent(key, args)) return std::move(*answer);

  const auto row = tBLanguageLaunchConfigs.find(key);
  if (row == tBLanguageLaunchConfigs.end()) {
    Log::Error("找不到key={0}的本地化", key);
    return {};
  }
  const std::string& text = row->second.text;
  try {
    return args.empty() ? text : NkBase::FormatList(text, args);
  } catch (const NkBase::FormatError&) {
    std::string complaint = NkBase::Format("key={0},{1}有问题", key, language);
    Log::Error(complaint);
    return complaint;
  }
}

}  // namespace NkPlatform

/*
 * Parses a JSON array of rows into a list before adding any of them, so that a syntax error or a
 * wrongly typed row is met while the localization manager is still untouched.
 */
#include "GameMain/Scripts/Runtime/Helper/JsonLocalizationHelper.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/framework/HelperRegistry.h"

namespace NkGame {

using namespace NkHost;

namespace {

const HelperRegistry::Entry<DefaultLocalizationHelper, JsonLocalizationHelper> s_Entry;

}  // namespace

bool JsonLocalizationHelper::ParseData(LocalizationManager& localizationManager, std::string_view rawString,
                                       const std::any& /*userData*/) {
  std::vector<LanguageKeyValue> entries;
  try {
    const auto rows = nlohmann::json::parse(rawString);
    // get_ref throws when the root is not an array, and the catch below then reports it as a parse
    // failure.
    for (const nlohmann::json& row : rows.get_ref<const nlohmann::json::array_t&>()) {
      entries.push_back({row.value("Key", ""), row.value("Value", "")});
    }
  } catch (const nlohmann::json::exception& error) {
    WarnOfParseFailure(error.what());
    return false;
  }
  // Stops at the first entry that AddEntry refuses; those before it stay added.
  return std::ranges::all_of(entries, [&](const LanguageKeyValue& entry) {
    return AddEntry(localizationManager, entry.Key, entry.Value);
  });
}

}  // namespace NkGame

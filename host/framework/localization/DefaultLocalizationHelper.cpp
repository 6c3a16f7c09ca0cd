#include "host/framework/localization/DefaultLocalizationHelper.h"

#include "host/engine/Files.h"
#include "host/framework/Log.h"

namespace NkHost {

bool DefaultLocalizationHelper::ParseData(LocalizationManager& localizationManager, std::string_view text,
                                          const std::any& /*userData*/) {
  for (const std::string& line : NonEmptyLines(text)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      WarnOfParseFailure("A line has no tab.");
      return false;
    }
    if (!AddEntry(localizationManager, line.substr(0, tab), line.substr(tab + 1))) return false;
  }
  return true;
}

bool DefaultLocalizationHelper::AddEntry(LocalizationManager& localizationManager, const std::string& key,
                                         std::string value) {
  if (localizationManager.AddRawString(key, std::move(value))) return true;
  Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
  return false;
}

void DefaultLocalizationHelper::WarnOfParseFailure(std::string_view reason) {
  Log::Warning("Can not parse dictionary data with exception '{0}'.", reason);
}

}  // namespace NkHost

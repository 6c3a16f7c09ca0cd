#include "GameMain/Scripts/Runtime/Helper/XmlLocalizationHelper.h"

#include <pugixml.hpp>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "host/framework/HelperRegistry.h"
#include "platform/localization/CustomLocalizationComponent.h"

namespace NkGame {

using namespace NkHost;

namespace {

const HelperRegistry::Entry<DefaultLocalizationHelper, XmlLocalizationHelper> s_Entry;

std::string RequireAttribute(const pugi::xml_node& element, const char* name) {
  if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
  throw NkBase::FormatError(NkBase::Format("A {0} has no {1}.", element.name(), name));
}

}  // namespace

bool XmlLocalizationHelper::ParseData(LocalizationManager& localizationManager,
                                      std::string_view dictionaryString, const std::any& /*userData*/) {
  const std::string language = NkBase::EnumName(GameModule::Localization()->Language());
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        dictionaryString.data(), dictionaryString.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw NkBase::FormatError(parsed.description());
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) throw NkBase::FormatError("The root is not Dictionaries.");

    for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
      if (dictionary.attribute("Language").value() != language) continue;
      for (const pugi::xml_node& entry : dictionary.children("String")) {
        const std::string key = RequireAttribute(entry, "Key");
        if (!AddEntry(localizationManager, key, RequireAttribute(entry, "Value"))) return false;
      }
    }
    return true;
  } catch (const NkBase::FormatError& error) {
    WarnOfParseFailure(error.what());
    return false;
  }
}

}  // namespace NkGame

/*
 * Walks an XML tree and adds the strings of the dictionaries whose Language is the name of the
 * language in force. Entries are added during the walk, while a text that does not load or has
 * another root ends in a warning and false before the first one.
 */
#include "GameMain/Scripts/Runtime/Helper/XmlLocalizationHelper.h"

#include <pugixml.hpp>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "host/framework/HelperRegistry.h"
#include "platform/localization/CustomLocalizationComponent.h"

namespace NkGame {

using namespace NkHost;

namespace {

const HelperRegistry::Entry<DefaultLocalizationHelper, XmlLocalizationHelper> s_Entry;

}  // namespace

bool XmlLocalizationHelper::ParseData(LocalizationManager& localizationManager,
                                      std::string_view dictionaryString, const std::any& /*userData*/) {
  const std::string language = NkBase::EnumName(GameModule::Localization()->Language());
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        dictionaryString.data(), dictionaryString.size(), pugi::parse_default, pugi::encoding_utf8);
    // pugixml reports a bad text through its result, so it is thrown here to share the catch
    // below.
    if (!parsed) throw NkBase::FormatError(parsed.description());
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) throw NkBase::FormatError("The root is not Dictionaries.");

    for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
      // The comparison is exact, case included. A text without a dictionary for this language adds
      // nothing and still returns true.
      if (dictionary.attribute("Language").value() != language) continue;
      for (const pugi::xml_node& entry : dictionary.children("String")) {
        if (!AddEntry(localizationManager, entry.attribute("Key").value(),
                      entry.attribute("Value").value())) {
          return false;
        }
      }
    }
    return true;
  } catch (const NkBase::FormatError& error) {
    WarnOfParseFailure(error.what());
    return false;
  }
}

}  // namespace NkGame

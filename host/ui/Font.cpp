/*
 * Builds a Font from a JSON resource in which `file` is required and `bold` defaults to false; bad
 * syntax and wrong types both end as FormatError.
 */
#include "host/ui/Font.h"

#include <nlohmann/json.hpp>

namespace NkHost {

Handle<Font> Font::Decode(const std::string& name, NkBase::ByteView resource) {
  try {
    const auto json = nlohmann::json::parse(NkBase::AsText(resource));
    return Create<Font>(name, json.at("file").get<std::string>(), json.value("bold", false));
  } catch (const nlohmann::json::exception& error) {
    throw NkBase::FormatError("'" + name + "' is not a font: " + error.what());
  }
}

}  // namespace NkHost

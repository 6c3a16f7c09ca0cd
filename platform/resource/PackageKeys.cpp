/*
 * Reads the package keys from a JSON resource and writes them in the same form. Parse turns the
 * JSON library's exceptions into a FormatError; Load logs that and gives default keys instead.
 */
#include "platform/resource/PackageKeys.h"

#include <nlohmann/json.hpp>

#include "host/engine/Engine.h"
#include "host/framework/Log.h"

namespace NkPlatform {

PackageKeys PackageKeys::Load() try {
  return Parse(NkHost::Engine::Resources().ReadText(RESOURCE_PATH).value_or(""));
} catch (const NkBase::FormatError& error) {
  NkHost::Log::Error("'{0}': {1}", RESOURCE_PATH, error.what());
  return {};
}

PackageKeys PackageKeys::Parse(std::string_view json) try {
  const nlohmann::json keys = nlohmann::json::parse(json);
  const nlohmann::json& bundleKey = keys.at("bundleKey");
  // Allows 0 to 255. Without the check the conversion below would cut 256 down to 0; negative and
  // fractional numbers are refused too.
  if (!bundleKey.is_number_unsigned() || bundleKey > UINT8_MAX) {
    throw NkBase::FormatError("The bundle key is not a byte.");
  }
  return {bundleKey, keys.at("manifestKey"), keys.value("publicKey", "")};
} catch (const nlohmann::json::exception&) {
  throw NkBase::FormatError("The package keys are missing or malformed.");
}

std::string PackageKeys::ToJson() const {
  const nlohmann::json keys = {
      {"bundleKey", bundleKey}, {"manifestKey", manifestKey}, {"publicKey", publicKey}};
  return keys.dump(2) + '\n';
}

}  // namespace NkPlatform

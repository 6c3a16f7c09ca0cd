/*
 * Loads the publisher's settings from a built-in JSON resource and hands out one shared copy.
 * ReadResource turns the text into a JsonValue, Read copies that member by member into the struct,
 * and Get keeps the result for the life of the process.
 */
#include "platform/config/PublisherSettings.h"

#include "foundation/Format.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "platform/sdk/JsonValue.h"

namespace Rv3::SDK {
namespace {

constexpr std::string_view RESOURCE_PATH = "Settings/PublisherSettings";

JsonValue ReadResource() {
  try {
    return JsonValue::ParseObject(NkHost::Engine::Resources().ReadText(RESOURCE_PATH).value_or(""));
  } catch (const std::runtime_error& error) {
    NkHost::EngineLog::Error(NkBase::Format("'{0}' is missing or damaged. {1}", RESOURCE_PATH, error.what()));
    return {};
  }
}

PublisherSettings::InlandAds ReadInlandAds(const JsonValue& json) {
  // Braces fill the struct by position and its members are all strings, so a changed order here or
  // in the header would compile and mix up the ids.
  return {json["appId"].Text(), json["testAdId"].Text(), json["onLineAdId"].Text()};
}

PublisherSettings Read(const JsonValue& json) {
  const JsonValue oversea = json["overseaAds"];
  return {.signingSalt = json["signingSalt"].Text(),
          .phoneLoginSecret = json["phoneLoginSecret"].Text(),
          .taptapPhoneLoginSecret = json["taptapPhoneLoginSecret"].Text(),
          .signInClientId = json["signInClientId"].Text(),
          .devAccountUrl = json["devAccountUrl"].Text(),
          .devReportUrl = json["devReportUrl"].Text(),
          .testCrashReportUrl = json["testCrashReportUrl"].Text(),
          .crashReportUrl = json["crashReportUrl"].Text(),
          .overseaAds = {oversea["sdkKey"].Text(), oversea["testAdId"].Text(), oversea["auditAdId"].Text(),
                         oversea["onlineAdId"].Text()},
          .inlandAds = ReadInlandAds(json["inlandAds"]),
          .taptapAds = ReadInlandAds(json["taptapAds"])};
}

}  // namespace

const PublisherSettings& PublisherSettings::Get() {
  // Initialised by the first call, even when several threads race for it. A failed read is
  // therefore not tried again.
  static const PublisherSettings settings = Read(ReadResource());
  return settings;
}

}  // namespace Rv3::SDK

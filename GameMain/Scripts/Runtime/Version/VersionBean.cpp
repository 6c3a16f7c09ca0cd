/*
 * Parses JSON text into a fresh VersionBean, looking each member up by its key. The keys belong to
 * the file's format, so renaming a field must leave them alone.
 */
#include "GameMain/Scripts/Runtime/Version/VersionBean.h"

#include "platform/sdk/JsonValue.h"

namespace NkGame {

VersionBean VersionBean::FromJson(std::string_view text) {
  const auto json = Rv3::SDK::JsonValue::ParseObject(text);
  VersionBean version;
  version.internalGameVersion = json["internalGameVersion"].Text();
  version.resourceVersion = json["resourceVersion"].Text();
  version.codeVersion = json["codeVersion"].Text();
  version.configVersion = json["configVersion"].Text();
  version.buildId = json["buildId"].AsInt32();
  return version;
}

}  // namespace NkGame

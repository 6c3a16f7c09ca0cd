/*
 * Keeps one process-wide set of version texts and a build id in static members. SetVersion
 * overwrites them from a VersionBean, and PrintVersion and the inline getters read them. The game
 * version stands apart: it is read from the engine's app at each call.
 */
#include "GameMain/Scripts/Runtime/Version/LaunchVersionHelper.h"

#include "host/engine/Engine.h"
#include "host/framework/HelperRegistry.h"
#include "host/framework/Log.h"

namespace NkGame {

using namespace NkHost;

namespace {

const HelperRegistry::Entry<IVersionHelper, LaunchVersionHelper> s_Entry;

}  // namespace

// Until SetVersion runs, the getters report "0.0.0" and build 0.
std::string LaunchVersionHelper::DefaultInternalGameVersion = UNMODIFIED_VERSION;
std::string LaunchVersionHelper::DefaultResourceVersion = UNMODIFIED_VERSION;
std::string LaunchVersionHelper::DefaultCodeVersion = UNMODIFIED_VERSION;
std::string LaunchVersionHelper::DefaultConfigVersion = UNMODIFIED_VERSION;
std::int32_t LaunchVersionHelper::DefaultBuildId = 0;

// Copies every member as it is, so one that is empty in the bean replaces "0.0.0" with an empty
// text.
void LaunchVersionHelper::SetVersion(const VersionBean& version) {
  DefaultInternalGameVersion = version.internalGameVersion;
  DefaultResourceVersion = version.resourceVersion;
  DefaultCodeVersion = version.codeVersion;
  DefaultConfigVersion = version.configVersion;
  DefaultBuildId = version.buildId;
}

void LaunchVersionHelper::PrintVersion() {
  Log::Info(
      "[Version] InternalGameVersion: {0}; ResourceVersion: {1}; CodeVersion: {2}; ConfigVersion: {3}; "
      "BuildId: {4}",
      DefaultInternalGameVersion, DefaultResourceVersion, DefaultCodeVersion, DefaultConfigVersion,
      DefaultBuildId);
}

std::string LaunchVersionHelper::GameVersion() const { return Engine::App().version; }

}  // namespace NkGame

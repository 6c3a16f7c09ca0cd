/*
 * Routes each framework log level to the matching LaunchLogger call, with Debug lines greyed by a
 * colour tag on the info channel.
 */
#include "GameMain/Scripts/Runtime/Log/LaunchLogHelper.h"

#include "GameMain/Scripts/Runtime/Log/LaunchLogger.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/HelperRegistry.h"

namespace NkGame {

using namespace NkHost;

namespace {

const HelperRegistry::Entry<ILogHelper, LaunchLogHelper> s_Entry;

}  // namespace

void LaunchLogHelper::Log(FrameworkLogLevel level, std::string_view message) {
  switch (level) {
    // The message goes in as an argument, not as part of the format, so braces in it are not taken
    // for placeholders.
    case FrameworkLogLevel::Debug: return LaunchLogger::LogInfo("<color=#888888>{0}</color>", message);
    case FrameworkLogLevel::Info: return LaunchLogger::LogInfo(message);
    case FrameworkLogLevel::Warning: return LaunchLogger::LogWarning(message);
    case FrameworkLogLevel::Error: return LaunchLogger::LogError(message);
    case FrameworkLogLevel::Fatal: return LaunchLogger::LogException(message);
  }
  // The switch covers the named levels, so only a value outside them gets here.
  throw FrameworkError(std::string(message));
}

}  // namespace NkGame

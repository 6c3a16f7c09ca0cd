#pragma once

#include "host/framework/Log.h"

namespace NkGame {

/// Sends the framework's lines to LaunchLogger, when the scene names it as the log helper.
class LaunchLogHelper final : public NkHost::ILogHelper {
 public:
  /// A value that is not a level throws the message as a FrameworkError.
  void Log(NkHost::FrameworkLogLevel level, std::string_view message) override;
};

}  // namespace NkGame

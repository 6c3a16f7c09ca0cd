#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "NkLibs/Debug/DebugConst.h"
#include "foundation/Format.h"
#include "host/engine/EngineLog.h"
#include "host/framework/Log.h"

namespace Rv3::SDK {

/// The lines that are written only with SDK logging on. Each takes a composite format, so text from outside
/// goes in as an argument. No line may carry an access token or the SDK configuration's secrets.
struct SdkLog {
  /// A payload from outside as a line quotes it: whole up to LIMIT bytes, or else its first LIMIT bytes and
  /// its length, so that one huge message cannot flood the log. Nothing is copied unless the line is written.
  struct Quote {
    static constexpr std::size_t LIMIT = 4 << 10;

    std::string ToString() const {
      if (payload.size() <= LIMIT) return std::string(payload);
      return std::string(payload.substr(0, LIMIT)) + "... (" + std::to_string(payload.size()) +
             " bytes in all)";
    }

    std::string_view payload;
  };

  static bool IsOn() { return NkLibs::DebugConst::Log::EnableBySDK; }

  /// To the engine log.
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    if (IsOn()) NkHost::EngineLog::Info(NkBase::Format(format, args...));
  }

  /// To the framework log.
  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    if (IsOn()) NkHost::Log::Debug(format, args...);
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    if (IsOn()) NkHost::Log::Error(format, args...);
  }
};

}  // namespace Rv3::SDK

/*
 * Drops messages that the output type or the level filter excludes, and maps the six levels onto
 * the engine log's three channels.
 */
#include "GameMain/Scripts/Runtime/Log/LaunchLogger.h"

#include "host/engine/EngineLog.h"

namespace NkGame {

using NkHost::EngineLog;

void LaunchLogger::Log(LogLevel type, std::string_view logString) const {
  // Levels compare in declaration order, where ASSERT comes before WARNING: a filter at WARNING
  // would drop asserts too.
  if (_outputType == OutputType::NONE || type < _filterLevel) return;
  switch (type) {
    case LogLevel::INFO:
    case LogLevel::Successd: return EngineLog::Info(logString);
    case LogLevel::WARNING: return EngineLog::Warning(logString);
    case LogLevel::ASSERT:
    case LogLevel::ERROR:
    case LogLevel::EXCEPTION: return EngineLog::Error(logString);
  }
}

}  // namespace NkGame

/*
 * Forwards the game logic's log calls to the framework log, and supplies the debug settings text.
 * Debug, Log, Info and Warning are first checked against the level in DebugConst; errors, asserts
 * and exceptions go through whatever that level is.
 */
#include "GameMain/Scripts/Runtime/Log/LogerBridge.h"

#include "NkLibs/Debug/DebugConst.h"
#include "host/engine/Engine.h"
#include "host/engine/Files.h"
#include "host/framework/Log.h"

namespace NkGame {
namespace {

using NkLibs::EnumLogLevel;

// The set level is the lowest that passes: at Warning, a Warning is written and levels ordered
// below it are not.
bool Passes(EnumLogLevel level) { return NkLibs::DebugConst::LogLevel <= level; }

}  // namespace

void LogerBridge::Debug(std::string_view message) {
  if (Passes(EnumLogLevel::Debug)) NkHost::Log::Debug(message);
}

void LogerBridge::Log(std::string_view message) {
  // Shares the framework's Info channel with Info below, but is filtered by its own level.
  if (Passes(EnumLogLevel::Log)) NkHost::Log::Info(message);
}

void LogerBridge::Info(std::string_view message) {
  if (Passes(EnumLogLevel::Info)) NkHost::Log::Info(message);
}

void LogerBridge::Warning(std::string_view message) {
  if (Passes(EnumLogLevel::Warning)) NkHost::Log::Warning(message);
}

void LogerBridge::Error(std::string_view message) { NkHost::Log::Error(message); }

void LogerBridge::Assert(bool condition, std::string_view message) {
  NkHost::Log::Assert(condition, message);
}

void LogerBridge::LogException(const std::exception& ex) { NkHost::Log::Error(NkBase::Describe(ex)); }

std::string LogerBridge::GetDebugSetting() {
  // A file that cannot be read gives an empty string, so the caller gets no error.
  return NkHost::ReadTextFile(NkHost::Engine::App().dataPath / "DebugConfig.json").value_or("");
}

}  // namespace NkGame

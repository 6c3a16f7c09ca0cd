/*
 * Matches an assembly to an entry of the settings, and looks up static methods of its GameApp
 * type.
 */
#include "GameMain/Scripts/Runtime/Procedure/MainLogic.h"

#include "host/framework/Log.h"

namespace NkGame {

using namespace NkHost;

bool MainLogic::IsNamed(const CodeAssembly& assembly, std::string_view dllName) {
  // The simple name goes without the extension, so "GameLogic" matches "GameLogic.dll". The
  // comparison is exact, upper and lower case included.
  return assembly.simpleName + ".dll" == dllName;
}

const StaticMethod* MainLogic::FindEntry(const CodeAssembly& assembly, std::string_view method) {
  const CodeType* type = assembly.FindType("GameApp");
  if (!type) {
    Log::Fatal("Main logic type 'GameApp' missing.");
    return nullptr;
  }
  const StaticMethod* entry = type->FindMethod(method);
  if (!entry) Log::Fatal("Main logic entry method '{0}' missing.", method);
  return entry;
}

}  // namespace NkGame

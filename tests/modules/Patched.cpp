// The game logic of an update. It says what it was handed, and quits.
#include "NkLibs/Core.h"
#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"
#include "host/modules/ModuleExport.h"

namespace {

using namespace NkHost;

void Entrance(const ObjectArray& objects) {
  std::string line = NkBase::Format("patched: {0} object with", objects.size());
  for (const CodeAssembly* assembly : std::any_cast<AssemblyList>(objects.at(0)))
    line += " " + assembly->simpleName;
  EngineLog::Info(line);
}

void StartGameLogic() {
  NkLibs::Core::Event().Emit(NkLibs::ENkEventId::GameStart);
  Engine::Quit();
}

}  // namespace

NK_MODULE("GameLogic", {"GameApp", {{"Entrance", &Entrance}, {"StartGameLogic", &StartGameLogic}}});

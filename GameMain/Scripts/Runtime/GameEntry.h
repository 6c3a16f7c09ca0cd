#pragma once

#include "host/engine/Component.h"

namespace NkGame {

/// Starts the game: the kit, the module registry and the kit's log. It sits on an object of its own in the
/// first scene, beside the framework, and goes when the framework shuts down.
class GameEntry final : public NkHost::Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrameworkShutdown();
};

}  // namespace NkGame

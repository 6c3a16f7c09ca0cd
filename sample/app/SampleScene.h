#pragma once

#include "host/framework/ProcedureComponent.h"

namespace NkSample {

/// The app's first scene: the entry object, and an object that carries the framework's components.
struct SampleScene {
  /// Adds both to the running engine. The game starts with the next frame.
  static void Build(NkHost::ProcedureList procedures);
};

}  // namespace NkSample

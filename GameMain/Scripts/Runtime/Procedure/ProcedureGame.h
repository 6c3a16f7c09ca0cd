#pragma once

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// The last procedure. From here on the game logic drives the game.
class ProcedureGame final : public NkHost::ProcedureBase {};

}  // namespace NkGame

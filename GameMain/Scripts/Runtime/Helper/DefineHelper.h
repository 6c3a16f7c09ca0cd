#pragma once

namespace NkGame {

/// Has no members: only the game logic refers to it.
class DefineHelper {};

}  // namespace NkGame

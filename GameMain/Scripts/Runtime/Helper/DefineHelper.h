#pragma once

namespace NkGame {

class DefineHelper {};

}  // namespace NkGame

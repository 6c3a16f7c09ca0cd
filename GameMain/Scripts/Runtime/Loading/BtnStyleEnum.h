#pragma once

namespace NkGame::Data {

/// The launch pop-up offers both buttons in either style.
enum class BtnStyleEnum { TWO, CONFIRM_ONLY };

}  // namespace NkGame::Data

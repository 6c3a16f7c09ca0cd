#pragma once

#include <string>

namespace NkGame {

enum class ButtonSoundType { Down, Up, Click, Enter, Exit, Drag };

/// Which asset folder holds a sound.
enum class ButtonSoundAssetType { Hotfix, Native };

/// The sound that a button makes for one kind of pointer event.
struct ButtonSoundCell {
  NkGame::ButtonSoundAssetType ButtonSoundAssetType = NkGame::ButtonSoundAssetType::Hotfix;
  NkGame::ButtonSoundType ButtonSoundType = NkGame::ButtonSoundType::Click;
  std::string ButtonUISoundName = "ui_click_button";
};

}  // namespace NkGame

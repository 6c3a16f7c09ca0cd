/*
 * Gathers the string keys under which settings are stored and the integer priorities given to
 * asset loads. Everything is a compile-time constant, so there is no state and nothing to
 * initialise.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace NkGame {

struct Constant {
  /// The keys of the framework's setting store.
  struct Setting {
    // The stored text is what identifies a setting: a value saved under one key is not found under
    // another, so changing a string loses what was saved.
    static constexpr std::string_view Language = "Setting.Language";
    static constexpr std::string_view BGM = "BGM";
    static constexpr std::string_view SFX = "SFX";
    static constexpr std::string_view UI = "UI";
    // The member and its key use different words here: MusicMuted is stored as "Setting.BGMMuted".
    static constexpr std::string_view MusicMuted = "Setting.BGMMuted";
    static constexpr std::string_view MusicVolume = "Setting.BGMVolume";
    static constexpr std::string_view SoundMuted = "Setting.SFXMuted";
    static constexpr std::string_view SoundVolume = "Setting.SFXVolume";
    static constexpr std::string_view UISoundMuted = "Setting.UIMuted";
    static constexpr std::string_view UISoundVolume = "Setting.UIVolume";
    static constexpr std::string_view FrameCount = "Setting.Frame";
  };

  /// Load priorities for the game logic.
  struct AssetPriority {
    static constexpr std::int32_t ConfigAsset = 100;
    static constexpr std::int32_t DataTableAsset = 100;
    static constexpr std::int32_t DictionaryAsset = 100;
    // Equal to UIFormAsset, so priority alone does not order the two.
    static constexpr std::int32_t FontAsset = 50;
    static constexpr std::int32_t MusicAsset = 20;
    static constexpr std::int32_t SceneAsset = 0;
    static constexpr std::int32_t SoundAsset = 30;
    static constexpr std::int32_t UIFormAsset = 50;
    static constexpr std::int32_t UISoundAsset = 30;
    static constexpr std::int32_t EntityAsset = 60;
  };
};

}  // namespace NkGame

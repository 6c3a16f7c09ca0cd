#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/EnumNames.h"

namespace NkLibs {

/// Which sound groups make up each audio channel, and what the sound component calls them.
struct AudioUtils {
  enum class AudioChannels : std::int32_t { Music = 1, SFX, UI, Dialogue };
  BOOST_DESCRIBE_NESTED_ENUM(AudioChannels, Music, SFX, UI, Dialogue)

  /// Num counts the groups and is not one.
  enum class AudioGroups : std::int32_t { UISound, BGM_Battle, BGM_Town, SFX_Actions, SFX_Ambience, Num };
  BOOST_DESCRIBE_NESTED_ENUM(AudioGroups, UISound, BGM_Battle, BGM_Town, SFX_Actions, SFX_Ambience, Num)

  static bool isSoundMuted;
  static bool isMusicMuted;
  static std::array<std::string, static_cast<std::size_t>(AudioGroups::Num)> cAudioGroups;

  /// Builds the channel table. Later calls do nothing.
  static void InitAudioChannelInfo();

  /// Throws std::out_of_range for a value that is not a group.
  static const std::string& GetGroupName(AudioGroups group);

  /// Null for a value that is not a channel, and before the table is built.
  static const std::vector<AudioGroups>* GetAudioGroupFromChannel(AudioChannels channel);
};

}  // namespace NkLibs

#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>

#include "NkLibs/Utils/AudioUtils.h"
#include "host/framework/sound/SoundComponent.h"

namespace NkGame {

/// The game's everyday uses of the sound component.
struct SoundExtension {
  /// In seconds.
  static constexpr float FadeVolumeDuration = 1.0f;

  /// The music that is playing. The game logic sets it.
  static std::optional<std::int32_t> s_MusicSerialId;

  /// Plays the asset once in the group "Sound", and gives its serial id. An empty name is warned of.
  static std::optional<std::int32_t> PlaySound(NkHost::SoundComponent& soundComponent,
                                               std::string_view assetName,
                                               const NkHost::Handle<NkHost::Object>& bindingEntity = nullptr,
                                               std::any userData = {});

  /// Fades s_MusicSerialId out, if there is one, and clears it.
  static void StopMusic(NkHost::SoundComponent& soundComponent);

  /// A group that does not exist is warned of, and counts as muted and at volume 0.
  static bool IsMuted(NkHost::SoundComponent& soundComponent, std::string_view soundGroupName);
  static void Mute(NkHost::SoundComponent& soundComponent, std::string_view soundGroupName, bool mute);
  static float GetVolume(NkHost::SoundComponent& soundComponent, std::string_view soundGroupName);
  static void SetVolume(NkHost::SoundComponent& soundComponent, std::string_view soundGroupName,
                        float volume);

  /// For every group of the channel. Throw std::out_of_range when the channel is not in the audio table, as
  /// none is before AudioUtils::InitAudioChannelInfo.
  static void Mute(NkHost::SoundComponent& soundComponent, NkLibs::AudioUtils::AudioChannels audioChannel,
                   bool mute);
  static void SetVolume(NkHost::SoundComponent& soundComponent,
                        NkLibs::AudioUtils::AudioChannels audioChannel, float volume);
};

}  // namespace NkGame

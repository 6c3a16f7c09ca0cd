#include "GameMain/Scripts/Runtime/Sound/SoundExtension.h"

#include <stdexcept>
#include <utility>

#include "host/framework/Log.h"

namespace NkGame {

using namespace NkHost;
using NkLibs::AudioUtils;

namespace {

constexpr int LOAD_PRIORITY = 30;

SoundGroup* FindGroup(SoundComponent& soundComponent, std::string_view name) {
  if (name.empty()) {
    Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  SoundGroup* group = soundComponent.GetSoundGroup(name);
  if (!group) Log::Warning("Sound group '{0}' is invalid.", name);
  return group;
}

const std::vector<AudioUtils::AudioGroups>& GroupsOf(AudioUtils::AudioChannels channel) {
  if (const auto* groups = AudioUtils::GetAudioGroupFromChannel(channel)) return *groups;
  throw std::out_of_range(NkBase::Format("The audio table has no channel {0}.", channel));
}

}  // namespace

std::optional<std::int32_t> SoundExtension::s_MusicSerialId;

std::optional<std::int32_t> SoundExtension::PlaySound(SoundComponent& soundComponent,
                                                      std::string_view assetName,
                                                      const Handle<Object>& bindingEntity,
                                                      std::any userData) {
  if (assetName.empty()) {
    Log::Warning("Can not load sound '{0}' from data table.", assetName);
    return std::nullopt;
  }
  const PlaySoundParams params{.loop = false, .priority = 0, .volumeInSoundGroup = 1, .spatialBlend = 1};
  return soundComponent.PlaySound(std::string(assetName), "Sound", LOAD_PRIORITY, params, bindingEntity,
                                  std::move(userData));
}

void SoundExtension::StopMusic(SoundComponent& soundComponent) {
  if (const auto music = std::exchange(s_MusicSerialId, std::nullopt)) {
    soundComponent.StopSound(*music, FadeVolumeDuration);
  }
}

bool SoundExtension::IsMuted(SoundComponent& soundComponent, std::string_view soundGroupName) {
  const SoundGroup* group = FindGroup(soundComponent, soundGroupName);
  return !group || group->Mute();
}

void SoundExtension::Mute(SoundComponent& soundComponent, std::string_view soundGroupName, bool mute) {
  if (SoundGroup* group = FindGroup(soundComponent, soundGroupName)) group->SetMute(mute);
}

float SoundExtension::GetVolume(SoundComponent& soundComponent, std::string_view soundGroupName) {
  const SoundGroup* group = FindGroup(soundComponent, soundGroupName);
  return group ? group->Volume() : 0;
}

void SoundExtension::SetVolume(SoundComponent& soundComponent, std::string_view soundGroupName,
                               float volume) {
  if (SoundGroup* group = FindGroup(soundComponent, soundGroupName)) group->SetVolume(volume);
}

void SoundExtension::Mute(SoundComponent& soundComponent, AudioUtils::AudioChannels audioChannel, bool mute) {
  for (const auto group : GroupsOf(audioChannel)) Mute(soundComponent, AudioUtils::GetGroupName(group), mute);
}

void SoundExtension::SetVolume(SoundComponent& soundComponent, AudioUtils::AudioChannels audioChannel,
                               float volume) {
  for (const auto group : GroupsOf(audioChannel)) {
    SetVolume(soundComponent, AudioUtils::GetGroupName(group), volume);
  }
}

}  // namespace NkGame

/*
 * Keeps two tables: the group names, indexed by AudioGroups, and the groups of each channel. The
 * second is empty until InitAudioChannelInfo runs, so call that before GetAudioGroupFromChannel.
 * The names need no such call.
 */
#include "NkLibs/Utils/AudioUtils.h"

#include <map>

namespace NkLibs {
namespace {

std::map<AudioUtils::AudioChannels, std::vector<AudioUtils::AudioGroups>> s_AudioChannelInfo;

}  // namespace

bool AudioUtils::isSoundMuted = false;
bool AudioUtils::isMusicMuted = false;
// Must keep the order of AudioGroups, whose value is the index: SFX_Actions is 3 and gives
// "SFX/GameActions".
decltype(AudioUtils::cAudioGroups) AudioUtils::cAudioGroups = {"UISound", "Music/Battle", "Music/Town",
                                                               "SFX/GameActions", "SFX/Ambience"};

void AudioUtils::InitAudioChannelInfo() {
  if (!s_AudioChannelInfo.empty()) return;
  s_AudioChannelInfo = {
      {AudioChannels::Music, {AudioGroups::BGM_Battle, AudioGroups::BGM_Town}},
      {AudioChannels::SFX, {AudioGroups::SFX_Actions, AudioGroups::SFX_Ambience}},
      {AudioChannels::UI, {AudioGroups::UISound}},
      {AudioChannels::Dialogue, {}},
  };
}

const std::string& AudioUtils::GetGroupName(AudioGroups group) {
  return cAudioGroups.at(static_cast<std::size_t>(group));
}

const std::vector<AudioUtils::AudioGroups>* AudioUtils::GetAudioGroupFromChannel(AudioChannels channel) {
  const auto found = s_AudioChannelInfo.find(channel);
  // Dialogue gives an empty list, not null.
  return found == s_AudioChannelInfo.end() ? nullptr : &found->second;
}

}  // namespace NkLibs

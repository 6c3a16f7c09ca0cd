#include "host/framework/sound/SoundGroup.h"

#include <algorithm>
#include <utility>

namespace NkHost {

void SoundGroup::Play(Sound sound) {
  m_Sounds.push_back(std::move(sound));
  if (m_Sounds.size() <= m_AgentCount) return;
  // The oldest of the least important gives way, which may be the newcomer.
  m_Sounds.erase(
      std::ranges::min_element(m_Sounds, {}, [](const Sound& each) { return each.params.priority; }));
}

bool SoundGroup::Stop(std::int32_t serialId, float fadeOutSeconds) {
  const auto sound = std::ranges::find(m_Sounds, serialId, &Sound::serialId);
  if (sound == m_Sounds.end()) return false;
  if (fadeOutSeconds > 0) {
    sound->fadeOutLeft = fadeOutSeconds;
  } else {
    m_Sounds.erase(sound);
  }
  return true;
}

void SoundGroup::Update(float elapsedSeconds) {
  for (Sound& sound : m_Sounds) {
    if (sound.fadeOutLeft) *sound.fadeOutLeft -= elapsedSeconds;
  }
  std::erase_if(m_Sounds, [](const Sound& sound) {
    const bool fadedOut = sound.fadeOutLeft && *sound.fadeOutLeft <= 0;
    const bool lostItsEntity = sound.bindingEntity && !*sound.bindingEntity;
    return fadedOut || lostItsEntity;
  });
}

}  // namespace NkHost

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/framework/sound/Sound.h"

namespace NkHost {

/// Sounds that share a volume, a mute switch and a number of agents, each of which plays one at a time.
class SoundGroup {
 public:
  explicit SoundGroup(std::size_t agentCount) : m_AgentCount(agentCount) {}

  bool Mute() const { return m_Mute; }
  void SetMute(bool mute) { m_Mute = mute; }

  float Volume() const { return m_Volume; }
  void SetVolume(float volume) { m_Volume = volume; }

  /// Oldest first.
  const std::vector<Sound>& Sounds() const { return m_Sounds; }

 private:
  friend class SoundComponent;

  void Play(Sound sound);
  bool Stop(std::int32_t serialId, float fadeOutSeconds);
  void Update(float elapsedSeconds);

  std::size_t m_AgentCount;
  bool m_Mute = false;
  float m_Volume = 1;
  std::vector<Sound> m_Sounds;
};

}  // namespace NkHost

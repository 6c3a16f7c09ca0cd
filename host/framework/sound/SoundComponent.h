#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/sound/SoundGroup.h"

namespace NkHost {

/// Keeps track of what is playing. There is no audio output and no asset is read, so a sound has no length:
/// it plays until it is stopped or displaced, or its entity is destroyed.
class SoundComponent final : public FrameworkComponent {
 public:
  struct GroupSettings {
    std::string name;
    std::size_t agentCount = 1;
  };

  explicit SoundComponent(const std::vector<GroupSettings>& groups = {});

  bool HasSoundGroup(std::string_view name) const { return m_Groups.contains(name); }
  /// Null when there is none. A group lives as long as the component.
  SoundGroup* GetSoundGroup(std::string_view name);
  /// False when the name is taken.
  bool AddSoundGroup(std::string name, std::size_t agentCount);

  /// Gives a new serial id, also when the sound finds no agent, or no such group, which is logged. It is
  /// bound to the entity only if that is alive.
  std::int32_t PlaySound(std::string assetName, std::string_view groupName, int loadPriority,
                         const PlaySoundParams& params, const Handle<Object>& bindingEntity = nullptr,
                         std::any userData = {});

  /// Says whether that sound was playing. The fade runs on real time.
  bool StopSound(std::int32_t serialId, float fadeOutSeconds = 0);

 private:
  void OnUpdate() override;

  std::map<std::string, SoundGroup, std::less<>> m_Groups;
  std::int32_t m_LastSerialId = 0;
};

}  // namespace NkHost

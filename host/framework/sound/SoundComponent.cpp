#include "host/framework/sound/SoundComponent.h"

#include <utility>

#include "host/engine/Engine.h"
#include "host/framework/Log.h"

namespace NkHost {

SoundComponent::SoundComponent(const std::vector<GroupSettings>& groups) {
  for (const GroupSettings& group : groups) AddSoundGroup(group.name, group.agentCount);
}

SoundGroup* SoundComponent::GetSoundGroup(std::string_view name) {
  const auto group = m_Groups.find(name);
  return group == m_Groups.end() ? nullptr : &group->second;
}

bool SoundComponent::AddSoundGroup(std::string name, std::size_t agentCount) {
  return m_Groups.try_emplace(std::move(name), agentCount).second;
}

std::int32_t SoundComponent::PlaySound(std::string assetName, std::string_view groupName, int loadPriority,
                                       const PlaySoundParams& params, const Handle<Object>& bindingEntity,
                                       std::any userData) {
  const std::int32_t serialId = ++m_LastSerialId;
  if (SoundGroup* group = GetSoundGroup(groupName)) {
    group->Play({.serialId = serialId,
                 .assetName = std::move(assetName),
                 .loadPriority = loadPriority,
                 .params = params,
                 .bindingEntity = bindingEntity ? std::optional(bindingEntity) : std::nullopt,
                 .userData = std::move(userData)});
  } else {
    Log::Error("Cannot play '{0}': there is no sound group '{1}'.", assetName, groupName);
  }
  return serialId;
}

bool SoundComponent::StopSound(std::int32_t serialId, float fadeOutSeconds) {
  for (auto& [name, group] : m_Groups) {
    if (group.Stop(serialId, fadeOutSeconds)) return true;
  }
  return false;
}

void SoundComponent::OnUpdate() {
  for (auto& [name, group] : m_Groups) group.Update(Engine::Clock().UnscaledDeltaTime());
}

}  // namespace NkHost

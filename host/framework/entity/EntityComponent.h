#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/entity/EntityEvents.h"

namespace NkHost {

/// Puts copies of packaged scene templates into the scene, each with an id and a logic.
class EntityComponent final : public FrameworkComponent {
 public:
  /// Ends, in a later frame, in a ShowEntitySuccessEventArgs or a ShowEntityFailureEventArgs. The entities of
  /// a group are the children of one object. Assets load in the order they are asked for, whatever the
  /// priority. An id that is shown or loading is a FrameworkError.
  void ShowEntity(int entityId, EntityLogicType logicType, std::string assetName, std::string groupName,
                  int priority = 0, std::any userData = {});

  /// Empty unless it is shown.
  Handle<Entity> GetEntity(int entityId) const;

 private:
  NkBase::Task<> Show(int entityId, EntityLogicType logicType, std::string assetName, std::string groupName,
                      std::any userData);
  Handle<Transform> Group(const std::string& name) const;
  void Remember(Entity& entity);

  std::unordered_set<int> m_Loading;
  std::unordered_map<int, Handle<Entity>> m_Entities;
  std::size_t m_SweepAt = 0;  // the size of m_Entities at which its dead handles are next dropped
};

}  // namespace NkHost

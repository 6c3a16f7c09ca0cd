/*
 * Shows entities made from packaged assets. ShowEntity checks the request and starts the coroutine
 * Show, which instantiates the asset under its group's object, adds the Entity and its logic, and
 * fires a success or failure event. An id is held in m_Loading while Show runs, and m_Entities
 * finds the entity once it is made.
 */
#include "host/framework/entity/EntityComponent.h"

#include "foundation/Format.h"
#include "host/framework/EventComponent.h"
#include "host/framework/resource/ResourceManager.h"

namespace NkHost {

void EntityComponent::ShowEntity(int entityId, EntityLogicType logicType, std::string assetName,
                                 std::string groupName, int /*priority*/, std::any userData) {
  if (!logicType) throw FrameworkError("An entity needs a logic.");
  // The insertion both tests and reserves the id. GetEntity comes first, so a request for an id
  // already shown reserves nothing.
  if (GetEntity(entityId) || !m_Loading.insert(entityId).second) {
    throw FrameworkError(NkBase::Format("The entity id {0} is in use.", entityId));
  }
  StartRoutine(Show(entityId, logicType, std::move(assetName), std::move(groupName), std::move(userData)));
}

Handle<Entity> EntityComponent::GetEntity(int entityId) const {
  const auto found = m_Entities.find(entityId);
  return found == m_Entities.end() ? nullptr : found->second;
}

NkBase::Task<> EntityComponent::Show(int entityId, EntityLogicType logicType, std::string assetName,
                                     std::string groupName, std::any userData) {
  // Declared outside the try block, so that the catch block can destroy an object whose setup
  // failed halfway.
  Handle<SceneObject> object;
  try {
    const auto instantiation =
        Find<ResourceManager>()->InstantiateAsync(assetName, {.parent = Group(groupName)});
    object = co_await instantiation;
    const Handle<Entity> entity = object->AddComponent<Entity>(entityId);
    // Remembered before the logic is added, so GetEntity already finds the entity from within
    // OnShow.
    Remember(*entity);
    const Handle<EntityLogic> logic = logicType(*object);
    // Set before OnShow, so that Logic() answers during it.
    entity->m_Logic = logic;
    logic->OnShow(userData);

    auto success = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    success->entityId = entityId;
    success->entity = entity;
    Find<EventComponent>()->Fire(this, std::move(success));
  } catch (const std::exception& error) {
    // An exception from the logic's OnShow ends here too, so a failure can follow after the entity
    // was remembered.
    Destroy(object);
    auto failure = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    failure->entityId = entityId;
    failure->errorMessage = error.what();
    Find<EventComponent>()->Fire(this, std::move(failure));
  }
  // Reached after success and failure alike; otherwise the id would count as in use for good.
  m_Loading.erase(entityId);
}

Handle<Transform> EntityComponent::Group(const std::string& name) const {
  const Handle<Transform> own = Owner()->GetTransform();
  const std::string objectName = "Entities: " + name;
  // A group is known only by its object's name, such as "Entities: Enemies" for "Enemies", and is
  // made on first use.
  if (Handle<Transform> group = own->Find(objectName)) return group;
  Handle<Transform> group = SceneObject::Create(objectName)->GetTransform();
  group->SetParent(own, false);
  return group;
}

void EntityComponent::Remember(Entity& entity) {
  // Sweeping at twice the surviving size keeps the cost per entity small. With 4 entries and a
  // limit of 4, of which 3 are dead, 1 stays and the next sweep comes at 2.
  if (m_Entities.size() >= m_SweepAt) {
    std::erase_if(m_Entities, [](const auto& entry) { return !entry.second; });
    m_SweepAt = 2 * m_Entities.size();
  }
  // Assignment also replaces a dead handle left under the same id.
  m_Entities[entity.Id()] = &entity;
}

}  // namespace NkHost

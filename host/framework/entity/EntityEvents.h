/*
 * Defines the two events that can end a ShowEntity request, matched to it by entity id.
 */
#pragma once

#include <string>

#include "host/framework/GameEventArgs.h"
#include "host/framework/entity/Entity.h"

namespace NkHost {

struct ShowEntitySuccessEventArgs final : GameEvent<ShowEntitySuccessEventArgs> {
  void Clear() override {
    entityId = 0;
    // Without this, a pooled record would carry the handle of its previous use.
    entity = nullptr;
  }

  int entityId = 0;
  /// Dead when the entity has been hidden since.
  Handle<Entity> entity;
};

struct ShowEntityFailureEventArgs final : GameEvent<ShowEntityFailureEventArgs> {
  void Clear() override {
    entityId = 0;
    errorMessage.clear();
  }

  int entityId = 0;
  // The what() text of the exception that ended the attempt.
  std::string errorMessage;
};

}  // namespace NkHost

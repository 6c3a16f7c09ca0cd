#pragma once

#include <typeindex>

#include "host/framework/ReferencePool.h"

namespace NkHost {

/// A pooled event of EventComponent. Derive from GameEvent.
class GameEventArgs : public IReference {
 public:
  /// The kind of event.
  virtual int Id() const = 0;

  /// Who fired it. Only for comparing.
  const void* Sender() const { return m_Sender; }

 protected:
  static int IdOf(std::type_index type);

 private:
  friend class EventComponent;

  const void* m_Sender = nullptr;
};

/// Gives the event class `Derived` an id of its own.
template <class Derived>
class GameEvent : public GameEventArgs {
 public:
  /// The same for the life of the process.
  static int EventId() {
    static const int id = IdOf(typeid(Derived));
    return id;
  }

  int Id() const final { return EventId(); }
};

}  // namespace NkHost

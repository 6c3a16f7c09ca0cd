#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "foundation/Delegate.h"
#include "host/engine/EngineLog.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/GameEventArgs.h"

namespace NkHost {

/// Carries the framework's events to their handlers, on the main thread. Once it is destroyed, even by a
/// handler, no other handler runs.
class EventComponent final : public FrameworkComponent {
 public:
  /// Handlers run in the order they subscribed. Subscribing one twice is a FrameworkError.
  template <class E>
  void Subscribe(NkBase::Action<E> handler) {
    auto& subscribers = SubscribersTo<E>();
    if (subscribers.Has(handler)) throw FrameworkError("The event already has this handler.");
    subscribers.handlers.push_back(std::move(handler));
  }

  /// The handler is not called again, not even for the event that is being handled.
  template <class E>
  void Unsubscribe(const NkBase::Action<E>& handler) {
    std::erase(SubscribersTo<E>().handlers, handler);
  }

  /// Queues the event for the next update, which hands it to its handlers and then releases it to the
  /// reference pool. What a handler lets escape is logged. Any thread may fire.
  void Fire(const void* sender, std::shared_ptr<GameEventArgs> event);

 private:
  struct Subscribers {
    virtual ~Subscribers() = default;
    virtual void Notify(const GameEventArgs& event) const = 0;
    virtual void Clear() = 0;
  };

  template <class E>
  struct SubscribersOf final : Subscribers {
    void Notify(const GameEventArgs& event) const override {
      for (const NkBase::Action<E>& handler : std::vector(handlers)) {
        if (Has(handler)) EngineLog::Guard([&] { handler(static_cast<const E&>(event)); });
      }
    }
    void Clear() override { handlers.clear(); }
    bool Has(const NkBase::Action<E>& handler) const {
      return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
    }

    std::vector<NkBase::Action<E>> handlers;
  };

  template <class E>
  SubscribersOf<E>& SubscribersTo() {
    std::unique_ptr<Subscribers>& subscribers = m_Subscribers[E::EventId()];
    if (!subscribers) subscribers = std::make_unique<SubscribersOf<E>>();
    return static_cast<SubscribersOf<E>&>(*subscribers);
  }

  void OnUpdate() override;
  void OnDestroy() override;

  std::unordered_map<int, std::unique_ptr<Subscribers>> m_Subscribers;
  std::mutex m_QueueMutex;
  std::vector<std::shared_ptr<GameEventArgs>> m_Queue;
};

}  // namespace NkHost

/*
 * Lets threads queue events under a mutex, and delivers them in OnUpdate to the subscribers of
 * their id, in the order they were queued.
 */
#include "host/framework/EventComponent.h"

namespace NkHost {

void EventComponent::Fire(const void* sender, std::shared_ptr<GameEventArgs> event) {
  if (!event) throw NkBase::NullReferenceError("There is no event to fire.");
  event->m_Sender = sender;
  const std::lock_guard lock(m_QueueMutex);
  m_Queue.push_back(std::move(event));
}

void EventComponent::OnUpdate() {
  std::vector<std::shared_ptr<GameEventArgs>> events;
  {
    const std::lock_guard lock(m_QueueMutex);
    // The lock covers just the swap, so a subscriber may call Fire without a deadlock; its event
    // waits for the next OnUpdate.
    events.swap(m_Queue);
  }
  for (std::shared_ptr<GameEventArgs>& event : events) {
    const auto subscribers = m_Subscribers.find(event->Id());
    if (subscribers != m_Subscribers.end()) subscribers->second->Notify(*event);
    ReferencePool::Release(std::move(event));
  }
}

// The lists themselves stay, as one of them may be notifying.
void EventComponent::OnDestroy() {
  for (const auto& [id, subscribers] : m_Subscribers) subscribers->Clear();
}

}  // namespace NkHost

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "foundation/Errors.h"
#include "foundation/ListenerList.h"

namespace NkLibs {

/// The listeners of one event, whatever their signature. While there are none, there is no signature either.
class AnyListeners {
 public:
  bool Empty() const { return !m_List; }

  /// Null when there are no listeners or they have another signature.
  template <class... Args>
  const NkBase::ListenerList<Args...>* As() const {
    using List = NkBase::ListenerList<Args...>;
    if (m_Type != &typeid(List) && !Holds(typeid(List))) [[unlikely]]
      return nullptr;
    return static_cast<const List*>(m_List.get());
  }

  /// Throws InvalidCastError when there are listeners of another signature.
  template <class... Args>
  NkBase::ListenerList<Args...> Cast() const {
    if (const auto* list = As<Args...>()) return *list;
    if (!Empty()) throw NkBase::InvalidCastError("The event's listeners have another signature.");
    return {};
  }

  /// Whether Add would throw.
  template <class... Args>
  bool Refuses(const NkBase::Action<Args...>&) const {
    return !Empty() && !As<Args...>();
  }

  template <class... Args>
  void Add(NkBase::Action<Args...> listener) {
    auto list = Cast<Args...>();
    list.Add(std::move(listener));
    Store(std::move(list));
  }

  /// Removes the listener's last occurrence, and says whether there was one.
  template <class... Args>
  bool Remove(const NkBase::Action<Args...>& listener) {
    if (Refuses(listener)) return false;
    auto list = Cast<Args...>();
    if (!list.Remove(listener)) return false;
    Store(std::move(list));
    return true;
  }

  /// What the buses log when the event `id` refuses a listener.
  template <class... Args>
  std::string DescribeRefusal(std::string_view id, const NkBase::Action<Args...>&) const {
    return DescribeRefusal(id, sizeof...(Args));
  }

 private:
  template <class... Args>
  void Store(NkBase::ListenerList<Args...> list) {
    m_Type = &typeid(list);
    m_List = list.Empty() ? nullptr : std::make_shared<decltype(list)>(std::move(list));
    m_Arity = sizeof...(Args);
  }

  /// Compares by name: a type has one type_info in each module that uses it.
  bool Holds(const std::type_info& type) const;
  std::string DescribeRefusal(std::string_view id, std::size_t addedArity) const;

  std::shared_ptr<const void> m_List;  // a ListenerList
  const std::type_info* m_Type = &typeid(void);
  std::size_t m_Arity = 0;
};

/// What the buses that call at once log when an emit of `id` does not fit its listeners.
std::string DescribeEmitMismatch(std::string_view id);

}  // namespace NkLibs

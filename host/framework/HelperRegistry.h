#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

namespace NkHost {

/// Makes the helpers that a scene's settings name. A helper's name is that of its class, without namespaces.
class HelperRegistry {
 public:
  /// A constant of this type beside a helper's code makes it known as soon as its library is loaded.
  template <class Interface, std::derived_from<Interface> Helper>
  struct Entry {
    Entry() {
      Add(typeid(Interface), typeid(Helper),
          []() -> std::shared_ptr<void> { return std::shared_ptr<Interface>(std::make_shared<Helper>()); });
    }
  };

  /// Null for an empty name, and for one that no helper of that interface has, which is logged.
  template <class Interface>
  static std::shared_ptr<Interface> Create(const std::string& name) {
    return std::static_pointer_cast<Interface>(Create(typeid(Interface), name));
  }

 private:
  static void Add(std::type_index interface, std::type_index helper, std::shared_ptr<void> (*make)());
  static std::shared_ptr<void> Create(std::type_index interface, const std::string& name);
};

}  // namespace NkHost

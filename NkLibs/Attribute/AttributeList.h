#pragma once

#include <memory>

#include "NkLibs/Attribute/AttrBaseValue.h"
#include "NkLibs/Attribute/GameAttribute.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "foundation/OrderedMap.h"

namespace NkLibs {

/// Attributes by key, walked in the order they were added. A subclass fills the map, with attributes from
/// NkAllocator; the list owns them, and Clear returns them. A pool resets only a subclass that is IPoolable.
template <class T>
class AttributeList {
 public:
  AttributeList() = default;
  AttributeList(const AttributeList&) = delete;
  AttributeList& operator=(const AttributeList&) = delete;
  virtual ~AttributeList() = default;

  /// The pairs of key and attribute, as a range. The list has no begin and end of its own, since a pool
  /// would take it for a collection and empty it.
  const auto& GetEnumerator() const { return _dictAttributes; }

  /// Looks for the key's base type.
  bool Has(T type) const { return _dictAttributes.Contains(GetBaseType(type)); }

  /// The attribute's final value, or the key's default when there is none.
  virtual CompressedFixedValue GetValue(T type, bool isGetBaseType) const {
    const T key = isGetBaseType ? GetBaseType(type) : type;
    const auto* attribute = _dictAttributes.Find(key);
    return attribute ? (*attribute)->finalValue() : GetDefault(key).defaultValue;
  }

  virtual T GetBaseType(T attrType) const { return attrType; }
  virtual AttrBaseValue GetDefault(T /*attrType*/) const { return {}; }

  /// Merges the target's attributes into this list's, key for key, and adds clones of those that it lacks.
  /// Merge and Remove skip an attribute that IsDefault.
  void Merge(const AttributeList& target) {
    for (const auto& [key, attribute] : target.GetEnumerator()) {
      if (attribute->IsDefault()) continue;
      if (const auto* own = _dictAttributes.Find(key)) {
        (*own)->Merge(*attribute);
      } else {
        _dictAttributes.Add(key, attribute->Clone());
      }
    }
  }

  /// Undoes Merge on the attributes that both lists have. The keys stay.
  void Remove(const AttributeList& target) {
    for (const auto& [key, attribute] : target.GetEnumerator()) {
      if (attribute->IsDefault()) continue;
      if (const auto* own = _dictAttributes.Find(key)) (*own)->Remove(*attribute);
    }
  }

  void Clear() {
    for (const auto& [key, attribute] : _dictAttributes) NkAllocator::Release(attribute);
    _dictAttributes.Clear();
  }

  virtual void OnPoolRecover() { Clear(); }

 protected:
  NkBase::OrderedMap<T, std::shared_ptr<GameAttribute>> _dictAttributes;
};

}  // namespace NkLibs

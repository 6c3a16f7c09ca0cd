#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/Bytes.h"
#include "foundation/Delegate.h"

namespace NkGame {

/// A place in a BSON document that is being written or read. It starts as null. Reading it as what it is not
/// throws.
class BsonValue {
 public:
  /// A document whose one member is what `fill` makes.
  static NkBase::Bytes Write(const NkBase::Action<BsonValue>& fill);
  /// Hands that member to `take`.
  static void Read(NkBase::ByteView bson, const NkBase::Action<BsonValue>& take);

  /// T is bool, std::int64_t, double or std::string.
  template <class T>
  void Set(const T& value) const;
  template <class T>
  T Get() const;

  bool IsNull() const;

  void SetDocument() const;
  /// Adds the member when it is absent.
  BsonValue Member(const char* name) const;

  void SetArray() const;
  /// Invalidates the elements before it.
  BsonValue Append() const;
  std::size_t Count() const;
  BsonValue Element(std::size_t index) const;

 private:
  BsonValue(nlohmann::json& value, int depth);

  nlohmann::json* m_Value;
  int m_Depth;
};

}  // namespace NkGame

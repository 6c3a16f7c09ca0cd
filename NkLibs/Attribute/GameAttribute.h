#pragma once

#include <cstdint>
#include <memory>

#include "NkLibs/Attribute/AttrValue.h"
#include "NkLibs/Interface/IPoolable.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

/// A pooled number, base × increase × multiply within optional limits, worked out when it is next read.
///
/// A CDR attribute is never worked out: only the CDR operations and SetFinalValue change what it reads.
/// Main thread only.
class GameAttribute final : public IPoolable {
 public:
  GameAttribute();
  GameAttribute(const GameAttribute&) = delete;
  GameAttribute& operator=(const GameAttribute&) = delete;

  /// Keeps the limits.
  void Init(fix64 initValue, bool cdr);
  /// Equal limits mean none. The upper limit is applied first, so with min above max the value is always min.
  void SetLimit(fix64 min, fix64 max);

  /// Does nothing for a value that is up to date. Zero never counts as up to date.
  void RecalculateValue() const;
  CompressedFixedValue finalValue() const;
  /// Holds until the value is next worked out.
  void SetFinalValue(CompressedFixedValue value) { _finalValue = value; }
  fix64 GetFinalValueAsFix64() const { return finalValue().AsFix64(); }
  /// Whether the factors and the value are as Init left them.
  bool IsDefault() const;

  /// Replaces the base. That shows only when something else has the value worked out.
  void InitBaseValue(CompressedFixedValue value) { _cacheValue.baseValue = value; }
  /// These two add, despite their names.
  void SetBaseValue(CompressedFixedValue value) { Modify().baseValue += value; }
  void SetIncreaseValue(fix64 value) { Modify().increaseValue += value; }
  void MultiplyMultiplyValue(fix64 value) { Modify().multiplyValue *= value; }
  void DivideMultiplyValue(fix64 value) { Modify().multiplyValue /= value; }
  void MultiplyCDRValue(fix64 value) { _finalValue = finalValue() * value; }
  void DivideCDRValue(fix64 value) { _finalValue = finalValue() / value; }

  /// What was added to the base and the increase since Init, and the multiply factor itself.
  AttrValue GetModifyValue() const;
  /// Applies the other's GetModifyValue. A CDR attribute is multiplied by the other's value, if that is
  /// positive.
  void Merge(const GameAttribute& attr);
  /// Undoes Merge, as far as rounding allows. A factor that is not positive is not divided out.
  void Remove(const GameAttribute& attr);

  /// A copy from NkAllocator, with an identity of its own.
  std::shared_ptr<GameAttribute> Clone() const;
  void OnPoolRecover() override;

  /// By identity.
  bool operator==(const GameAttribute& other) const { return _objectId == other._objectId; }
  bool Equals(const GameAttribute& other) const { return *this == other; }
  std::int32_t GetHashCode() const { return _objectId; }

 private:
  AttrValue& Modify() {
    _isChanged = true;
    return _cacheValue;
  }

  static std::int32_t _index;

  AttrValue _initValue;
  AttrValue _cacheValue;
  mutable CompressedFixedValue _finalValue;
  bool _isCDR = false;
  mutable bool _isChanged = false;
  fix64 _min;
  fix64 _max;
  std::int32_t _objectId;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::GameAttribute> : NkBase::HashByCode {};

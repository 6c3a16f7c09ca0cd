/*
 * Keeps an attribute's factors in _cacheValue and its result in _finalValue. Changes to the
 * factors mostly go through Modify, which marks the result stale, and finalValue works it out on
 * reading. Merge and Remove carry over what changed since Init, not the totals, so the other
 * attribute's starting base is not counted.
 */
#include "NkLibs/Attribute/GameAttribute.h"

#include <algorithm>
#include <utility>

#include "NkLibs/Pool/NkAllocator.h"

namespace NkLibs {

std::int32_t GameAttribute::_index = 0;

// The id is set only here, so it survives OnPoolRecover.
GameAttribute::GameAttribute() : _objectId(std::exchange(_index, Wrapping::Add(_index, 1))) {}

void GameAttribute::Init(fix64 initValue, bool cdr) {
  Modify() = _initValue = AttrValue(initValue);
  // Set directly, because RecalculateValue would never fill it in for a CDR attribute.
  _finalValue = _initValue.baseValue;
  _isCDR = cdr;
}

void GameAttribute::SetLimit(fix64 min, fix64 max) {
  _min = min;
  _max = max;
  _isChanged = true;
}

void GameAttribute::RecalculateValue() const {
  if (_isCDR || (!_isChanged && _finalValue != 0)) return;
  // For example, 100 × 1.5 × 2 is 300, which limits of 0 and 250 cut to 250.
  CompressedFixedValue value = _cacheValue.baseValue * _cacheValue.increaseValue * _cacheValue.multiplyValue;
  if (_min != _max) {
    value = std::min<CompressedFixedValue>(value, _max);
    value = std::max<CompressedFixedValue>(value, _min);
  }
  _finalValue = value;
  _isChanged = false;
}

CompressedFixedValue GameAttribute::finalValue() const {
  RecalculateValue();
  return _finalValue;
}

bool GameAttribute::IsDefault() const {
  // The factors alone would miss a change made by SetFinalValue or the CDR operations.
  return finalValue() == _initValue.baseValue && _cacheValue == _initValue;
}

// After Init(100), adding 20 to the base and 0.5 to the increase and doubling the multiply factor
// gives 20, 0.5 and 2.
AttrValue GameAttribute::GetModifyValue() const {
  AttrValue change = _cacheValue;
  change.baseValue -= _initValue.baseValue;
  change.increaseValue -= _initValue.increaseValue;
  return change;
}

void GameAttribute::Merge(const GameAttribute& attr) {
  if (_isCDR) {
    if (attr.finalValue() > 0) MultiplyCDRValue(attr.GetFinalValueAsFix64());
    return;
  }
  const AttrValue change = attr.GetModifyValue();
  SetBaseValue(change.baseValue);
  SetIncreaseValue(change.increaseValue);
  MultiplyMultiplyValue(change.multiplyValue);
}

void GameAttribute::Remove(const GameAttribute& attr) {
  if (_isCDR) {
    if (attr.finalValue() > 0) DivideCDRValue(attr.GetFinalValueAsFix64());
    return;
  }
  const AttrValue change = attr.GetModifyValue();
  // Not a subtraction: the negated change drops to level 0 first, which gives other bits.
  SetBaseValue(-1 * change.baseValue);
  SetIncreaseValue(-change.increaseValue);
  if (change.multiplyValue > 0) DivideMultiplyValue(change.multiplyValue);
}

std::shared_ptr<GameAttribute> GameAttribute::Clone() const {
  auto copy = NkAllocator::Alloc<GameAttribute>();
  copy->_initValue = _initValue;
  copy->_cacheValue = _cacheValue;
  // Brings the source up to date first, so the copy can start out as unchanged.
  copy->_finalValue = finalValue();
  copy->_isCDR = _isCDR;
  copy->_isChanged = false;
  copy->_min = _min;
  copy->_max = _max;
  return copy;
}

void GameAttribute::OnPoolRecover() {
  // Zeroes the multiply factor as well, so bonuses have no effect on the value until Init sets it
  // to 1 again.
  Modify() = _initValue = {};
  _finalValue = {};
  _isCDR = false;
  _min = _max = 0;
}

}  // namespace NkLibs

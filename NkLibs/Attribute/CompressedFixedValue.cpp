/*
 * Does arithmetic on numbers held as a fix64 mantissa and a power of 10000. The operators work out
 * a raw mantissa and level, which CompressSelf brings to normal form. Addition and subtraction
 * first take both operands to the higher level through MantissaBeside. Rounding depends on the
 * order of the multiplications, so reordering them can change the resulting bits.
 */
#include "NkLibs/Attribute/CompressedFixedValue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "NkLibs/Utils/MathUtils.h"
#include "foundation/EnumNames.h"
#include "foundation/Format.h"

namespace NkLibs {
namespace {

using NkBase::Format;

constexpr int LAST_NAMED_LEVEL = static_cast<int>(CompressedLevel::垓);

}  // namespace

CompressedFixedValue::CompressedFixedValue(fix64 value, CompressedLevel level) {
  if (level < CompressedLevel::None) throw std::invalid_argument("The level must not be negative.");
  CompressSelf(value, static_cast<int>(level));
}

CompressedFixedValue::CompressedFixedValue(int configPower, int configBaseValue, fix64 baseValue) {
  if (configPower < 0) throw std::invalid_argument("configPower must not be negative.");
  // Four powers of ten make one level and the rest go into the factor. With configPower 9,
  // configBaseValue 3 and baseValue 10000, the level goes from 2 to 3 in the loop, the factor is
  // 30, and the result is about 30 at level 2, or 3 × 10^9.
  int level = configPower / 4;
  for (; baseValue >= TEN_THOUSAND; ++level) baseValue *= fix64::EN4;
  const fix64 factor = Wrapping::Multiply(configBaseValue, MathUtils::Pow(10, configPower % 4));
  CompressSelf(factor * (baseValue * fix64::EN4), level);
}

fix64 CompressedFixedValue::AsFix64() const {
  switch (_level) {
    case CompressedLevel::None: return _value;
    case CompressedLevel::万: return _value * TEN_THOUSAND;
    case CompressedLevel::亿: return _value * TEN_THOUSAND * TEN_THOUSAND;
    default: return -1;
  }
}

fix64 CompressedFixedValue::GetLevelDiff(CompressedLevel high, CompressedLevel low) {
  fix64 factor = 1;
  // Gives 1 when high is not above low. Stopping at a zero factor keeps the loop short however far
  // apart the levels are.
  for (int level = static_cast<int>(low); level < static_cast<int>(high) && factor != 0; ++level) {
    factor = fix64::FastMul(factor, fix64::EN4);
  }
  return factor;
}

CompressedFixedValue& CompressedFixedValue::operator+=(CompressedFixedValue y) {
  // The operand at the higher level keeps its mantissa, as its factor is 1. So 5000 at level 0
  // plus 2 at level 1 is about 0.5 + 2, or 2.5 at level 1.
  return CompressSelf(MantissaBeside(y) + y.MantissaBeside(*this), std::max(Level(), y.Level()));
}

CompressedFixedValue& CompressedFixedValue::operator-=(CompressedFixedValue y) {
  return CompressSelf(MantissaBeside(y) - y.MantissaBeside(*this), std::max(Level(), y.Level()));
}

CompressedFixedValue& CompressedFixedValue::operator*=(CompressedFixedValue y) {
  // Summed in 64 bits, so that two large levels reach the range check in CompressSelf without
  // overflowing.
  return CompressSelf(_value * y._value, std::int64_t{Level()} + y.Level());
}

CompressedFixedValue& CompressedFixedValue::operator/=(CompressedFixedValue y) {
  int level = Level() - y.Level();
  // A divisor three or more levels higher also gives zero.
  if (y._value == 0 || level < -2) return *this = {};
  fix64 quotient = _value / y._value;
  // Brings a negative level up to 0: 6 at level 0 divided by 2 at level 1 is 3 at level -1, then
  // about 0.0003 at level 0.
  for (; level < 0; ++level) quotient *= fix64::EN4;
  return CompressSelf(quotient, level);
}

int CompressedFixedValue::GetHashCode() const {
  return Wrapping::Add(_value.GetHashCode(), Wrapping::Multiply(13, Level()));
}

std::string CompressedFixedValue::ToString() const {
  return Format("{0:0.###}", _value.AsFloat()) + GetLevelString();
}

std::string CompressedFixedValue::ToCombatPowerString() const {
  return Level() == 0 ? std::to_string(fix64::Ceiling2Int(_value)) : GetNumeralsString() + GetLevelString();
}

std::string CompressedFixedValue::GetNumeralsString() const {
  return Level() == 0 ? std::to_string(_value.AsInt()) : Format("{0:0.##}", _value.AsFloat());
}

std::string CompressedFixedValue::GetLevelString() const {
  return Level() == 0 ? "" : NkBase::EnumName(_level);
}

fix64 CompressedFixedValue::MantissaBeside(CompressedFixedValue other) const {
  return fix64::FastMul(_value, GetLevelDiff(other._level, _level));
}

CompressedFixedValue& CompressedFixedValue::CompressSelf(fix64 mantissa, std::int64_t level) {
  // Each turn shifts in four zero bits, so there are at most 16, however high the level.
  for (; mantissa < 1 && mantissa != 0 && level > 0; --level) {
    // Negative mantissas are below 1 too, so -2 at level 1 becomes -20000 at level 0.
    mantissa = fix64::FastMul(mantissa, TEN_THOUSAND);
  }
  // Comparison looks at the level first, so a zero left at level 3 would rank above 5 at level 0.
  if (mantissa == 0) level = 0;
  // Only level 5 itself stops the climb: 20000 stays there, but at level 6 it becomes about 2 at
  // level 7.
  for (; mantissa >= TEN_THOUSAND && level != LAST_NAMED_LEVEL; ++level) mantissa *= fix64::EN4;

  // Checked before either member is assigned, so a throw leaves the number as it was.
  if (!std::in_range<int>(level)) throw std::overflow_error("The level of a compressed number overflowed.");
  _level = static_cast<CompressedLevel>(level);
  _value = mantissa;
  return *this;
}

}  // namespace NkLibs

/*
 * Lets a table line run compressed-number arithmetic and attribute evaluation. Each wrapper builds
 * the kit's object from plain fields and flattens the result through FieldsOf, because Results can
 * write a tuple but has no overload for a compressed value.
 */
#include "NkLibs/Attribute/GameAttribute.h"
#include "tests/lockstep/Operation.h"

namespace NkLockstep {
namespace {

using namespace NkLibs;

/// A compressed number stands in a line as "mantissa level".
using BigFields = std::tuple<fix64, int>;

BigFields FieldsOf(CompressedFixedValue value) {
  return {value.GetCompressedValue(), static_cast<int>(value.GetCompressedLevel())};
}

template <class Operator>
BigFields Apply(fix64 x, int xLevel, fix64 y, int yLevel) {
  return FieldsOf(Operator()(CompressedFixedValue(x, CompressedLevel{xLevel}),
                             CompressedFixedValue(y, CompressedLevel{yLevel})));
}

BigFields FromConfig(int configPower, int configBaseValue, fix64 baseValue) {
  // The braces build FieldsOf's parameter, a CompressedFixedValue, from all three parts.
  return FieldsOf({configPower, configBaseValue, baseValue});
}

// All six fields have the same type, so a line that swaps two of them still parses and gives
// another result.
BigFields FinalValue(fix64 start, fix64 min, fix64 max, fix64 more, fix64 increase, fix64 factor) {
  GameAttribute attribute;
  attribute.Init(start, false);
  attribute.SetLimit(min, max);
  attribute.SetBaseValue(more);
  attribute.SetIncreaseValue(increase);
  attribute.MultiplyMultiplyValue(factor);
  return FieldsOf(attribute.finalValue());
}

const Registration ATTRIBUTES{
    {"BigAdd", Apply<std::plus<>>},    {"BigSub", Apply<std::minus<>>}, {"BigMul", Apply<std::multiplies<>>},
    {"BigDiv", Apply<std::divides<>>}, {"BigConfig", FromConfig},       {"Attribute", FinalValue},
};

}  // namespace
}  // namespace NkLockstep

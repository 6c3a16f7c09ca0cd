/*
 * Registers fix64 arithmetic, trigonometry and interpolation for comparison by raw value. The
 * three tables fill one map, so a name must be new across them all: emplace keeps the first entry
 * and drops a later one.
 */
#include "NkLibs/Fix64/fixed_math.h"
#include "tests/lockstep/Operation.h"

namespace NkLockstep {
namespace {

using NkLibs::fixed_math;

// The velocity is handed over as a local variable and returned after the call, so that a change
// the kit makes to it shows as the second result.
std::tuple<fix64, fix64> SmoothDamp(fix64 current, fix64 target, fix64 velocity, fix64 smoothTime,
                                    fix64 maxSpeed, fix64 deltaTime) {
  const fix64 output = fixed_math::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
  return {output, velocity};
}

// A constructor has no address, so Ratio and FromDouble wrap theirs in lambdas, whose parameter
// types also decide how the fields are read. AsFloat's result is written as bits, which compares
// it exactly.
const Registration ARITHMETIC{
    {"Mul", [](fix64 x, fix64 y) { return x * y; }},
    {"Div", [](fix64 x, fix64 y) { return x / y; }},
    {"Mod", [](fix64 x, fix64 y) { return x % y; }},
    {"Neg", [](fix64 x) { return -x; }},
    {"OverflowMul", fix64::OverflowMul},
    {"FastMul", fix64::FastMul},
    {"FastMod", fix64::FastMod},
    {"OverflowAdd", fix64::OverflowAdd},
    {"OverflowSub", fix64::OverflowSub},
    {"Abs", fix64::Abs},
    {"Sqrt", fix64::Sqrt},
    {"Round", fix64::Round},
    {"RoundFloor", fix64::RoundFloor},
    {"Ceiling", fix64::Ceiling},
    {"SafeToInt", fix64::SafeToInt},
    {"Ratio", [](int value, int radio) { return fix64(value, radio); }},
    {"FromFloat", fix64::FromFloat},
    {"FromDouble", [](double value) { return fix64(value); }},
    {"AsFloat", [](fix64 value) { return value.AsFloat(); }},
};

const Registration TRIGONOMETRY{
    {"Sin", fix64::Sin},         {"FastSin", fix64::FastSin}, {"Cos", fix64::Cos},
    {"FastCos", fix64::FastCos}, {"Tan", fix64::Tan},         {"Atan", fix64::Atan},
    {"Atan2", fix64::Atan2},     {"Acos", fix64::Acos},       {"Asin", fix64::Asin},
};

const Registration FUNCTIONS{
    {"Pow2", fixed_math::Pow2},
    {"Log2", fixed_math::Log2},
    {"Ln", fixed_math::Ln},
    {"Pow", fixed_math::Pow},
    {"Lerp", fixed_math::Lerp},
    {"InverseLerp", fixed_math::InverseLerp},
    {"DeltaAngle", fixed_math::DeltaAngle},
    {"MoveTowards", fixed_math::MoveTowards},
    {"Hermite", fixed_math::Hermite},
    {"CatmullRom", fixed_math::CatmullRom},
    {"SmoothDamp", SmoothDamp},
};

}  // namespace
}  // namespace NkLockstep

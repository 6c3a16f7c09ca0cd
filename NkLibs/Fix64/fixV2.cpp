#include "NkLibs/Fix64/fixV2.h"

#include "NkLibs/Fix64/fixed_math.h"
#include "foundation/Format.h"

namespace NkLibs {

fixV2 fixV2::normalized() const {
  const fix64 square = sqrMagnitude();
  // A sum of squares that has wrapped is negative, and so has no length either.
  return square <= fix64::EN6 ? right() : *this / fix64::Sqrt(square);
}

fix64 fixV2::Angle(fixV2 a, fixV2 b) {
  return fix64::Acos(fixed_math::Clamp01(Dot(a.normalized(), b.normalized()))) * fix64::Rad2Deg;
}

std::string fixV2::ToString() const { return NkBase::Format("({0:f1}, {1:f1})", x.AsFloat(), y.AsFloat()); }

}  // namespace NkLibs

/*
 * Implements the vector operations that need a length or an angle. The angles are taken between
 * normalised copies, so the operands' lengths do not scale the cosine.
 */
#include "NkLibs/Fix64/fixV3.h"

#include "foundation/Format.h"

namespace NkLibs {

void fixV3::Normalize() {
  if (!IsZero()) *this = normalized();
}

fixV3 fixV3::normalized() const {
  const fix64 square = sqrMagnitude();
  return square == 0 ? zero : *this * (1 / fix64::Sqrt(square));
}

fixV3 fixV3::Project(fixV3 vector, fixV3 onNormal) {
  const fix64 square = onNormal.sqrMagnitude();
  return square < ZeroEpsilonSq ? zero : onNormal * Dot(vector, onNormal) / square;
}

fix64 fixV3::Angle(fixV3 from, fixV3 to) {
  // Acos clamps the cosine to [-1, 1].
  return fix64::Acos(Dot(from.normalized(), to.normalized())) * fix64::Rad2Deg;
}

fix64 fixV3::SignedAngle(fixV3 from, fixV3 to, fixV3 axis) {
  const fix64 angle = Angle(from, to);
  const fixV3 normal = Cross(from.normalized(), to.normalized());
  const int side = fix64::Sign(Dot(axis, normal));
  // The cross product vanishes for equal and for opposite directions alike, so the angle tells
  // them apart. From right to up the normal is forward: +90 about forward, -90 about back.
  const bool opposite = angle > 90 && normal.IsZero();
  return side == 0 && opposite ? angle : angle * side;
}

std::string fixV3::ToString() const {
  return NkBase::Format("({0:f1}, {1:f1}, {2:f1})", x.AsFloat(), y.AsFloat(), z.AsFloat());
}

}  // namespace NkLibs

/*
 * Tests a sector against a point or a rectangle's centre. Both tests end in Covers, which wants
 * the squared distance within a given limit and the angle from the direction within angleRange.
 * They work the limit out from radius each time.
 */
#include "NkLibs/Shape/ShapeSector.h"

#include "NkLibs/Pool/NkAllocator.h"

namespace NkLibs {

bool ShapeSector::TestInShape(const fixRect& viewRect) const {
  const fixV2 half = viewRect.size() * fix64::Half;
  // With radius 3 and a 4 by 2 rectangle the limit is 5 × 4 = 20.
  return Covers(viewRect.center(), (radius + half.x) * (radius + half.y));
}

bool ShapeSector::TestInShape(fixV2 position) const { return Covers(position, radius * radius); }

void ShapeSector::SetScale(fix64 scale) {
  BaseShape::SetScale(scale);
  radius *= scale;
  _radiusSqr = radius * radius;
}

std::shared_ptr<BaseShape> ShapeSector::Clone() const { return CloneInto(NkAllocator::Alloc<ShapeSector>()); }

void ShapeSector::CopyFrom(BaseShape& target) const {
  auto& sector = CopyPlacementTo<ShapeSector>(target);
  sector.angleRange = angleRange;
  sector.radius = radius;
  sector._radiusSqr = _radiusSqr;
}

void ShapeSector::OnPoolRecover() {
  BaseShape::OnPoolRecover();
  angleRange = fix64::Pi;
  radius = _radiusSqr = 0;
}

bool ShapeSector::Covers(fixV2 point, fix64 reachSqr) const {
  return fixV2::DistanceSqr(location, point) <= reachSqr &&
         fixV2::Angle(direction, point - location) <= angleRange;
}

}  // namespace NkLibs

/*
 * Tests a disc against rectangles and points. The rectangle test reads radius and the point test
 * the stored square, so Create, SetScale and OnPoolRecover go through SetRadius, which writes
 * both. CopyFrom copies the pair as it stands.
 */
#include "NkLibs/Shape/ShapeCircle.h"

#include "NkLibs/Pool/NkAllocator.h"
#include "NkLibs/Utils/MathUtils.h"

namespace NkLibs {

std::shared_ptr<ShapeCircle> ShapeCircle::Create(fix64 radius) {
  auto circle = NkAllocator::Alloc<ShapeCircle>();
  circle->SetRadius(radius);
  return circle;
}

bool ShapeCircle::TestInShape(const fixRect& viewRect) const {
  const auto isWithin = [&](fix64 margin) {
    return location.x >= viewRect.xMin() - margin && location.x <= viewRect.xMax() + margin &&
           location.y >= viewRect.yMin() - margin && location.y <= viewRect.yMax() + margin;
  };
  // With radius 2 and a rectangle from 0 to 10, x may run from -2 to 12.
  if (!isWithin(radius)) return false;
  if (isWithin(0)) return true;

  // Needed near the corners: a centre at (12, 12) passes the check above, but its nearest point is
  // (10, 10), and 8 > 4 is a miss.
  const fixV2 nearest(MathUtils::Clamp(location.x, viewRect.xMin(), viewRect.xMax()),
                      MathUtils::Clamp(location.y, viewRect.yMin(), viewRect.yMax()));
  return fixV2::DistanceSqr(location, nearest) <= radius * radius;
}

bool ShapeCircle::TestInShape(fixV2 pos) const { return fixV2::DistanceSqr(pos, location) < _raidusSqr; }

void ShapeCircle::SetScale(fix64 scale) {
  BaseShape::SetScale(scale);
  SetRadius(radius * scale);
}

std::shared_ptr<BaseShape> ShapeCircle::Clone() const { return CloneInto(NkAllocator::Alloc<ShapeCircle>()); }

void ShapeCircle::CopyFrom(BaseShape& target) const {
  auto& circle = CopyPlacementTo<ShapeCircle>(target);
  circle.radius = radius;
  circle._raidusSqr = _raidusSqr;
}

void ShapeCircle::OnPoolRecover() {
  BaseShape::OnPoolRecover();
  SetRadius(0);
}

void ShapeCircle::SetRadius(fix64 value) {
  radius = value;
  _raidusSqr = value * value;
}

}  // namespace NkLibs

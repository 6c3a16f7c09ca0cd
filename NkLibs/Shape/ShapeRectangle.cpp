/*
 * Tests a box against rectangles and points. A plain box goes to fixRect::Overlaps; with
 * isSelfOrigin, CheckCollision measures the other rectangle along the direction and across it, and
 * both spans must overlap. The point test takes the plain box in either mode.
 */
#include "NkLibs/Shape/ShapeRectangle.h"

#include <algorithm>

#include "NkLibs/Pool/NkAllocator.h"
#include "NkLibs/Utils/MathUtils.h"
#include "foundation/Format.h"

namespace NkLibs {

std::shared_ptr<ShapeRectangle> ShapeRectangle::Create(fix64 width, fix64 height) {
  auto rectangle = NkAllocator::Alloc<ShapeRectangle>();
  rectangle->width = width;
  rectangle->height = height;
  return rectangle;
}

bool ShapeRectangle::TestInShape(const fixRect& viewRect) const {
  if (isSelfOrigin) return CheckCollision(viewRect);
  const fixV2 half = HalfSize();
  // Twice the half is one raw unit short of an odd size.
  return viewRect.Overlaps({location.x - half.x, location.y - half.y, half.x + half.x, half.y + half.y});
}

bool ShapeRectangle::TestInShape(fixV2 pos) const {
  const fixV2 min = location - HalfSize(), max = location + HalfSize();
  return pos.x > min.x && pos.x < max.x && pos.y > min.y && pos.y < max.y;
}

bool ShapeRectangle::CheckCollision(const fixRect& rect) const {
  // A 4 wide, 10 high shape spans 0 to 10 along its direction and -2 to 2 across it.
  return OverlapOnAxis(direction, rect, 0, height) &&
         OverlapOnAxis(MathUtils::Vertical(direction), rect, -width * fix64::Half, width * fix64::Half);
}

bool ShapeRectangle::OverlapOnAxis(fixV2 axis, const fixRect& rect, fix64 minA, fix64 maxA) const {
  const auto project = [&](fix64 x, fix64 y) { return fixV2::Dot(fixV2(x, y) - location, axis); };
  // A rectangle's extremes along an axis lie at its corners, so four projections are enough. The
  // list form of std::minmax returns values; the two-argument form would return references to
  // temporaries.
  const auto [minB, maxB] =
      std::minmax({project(rect.xMin(), rect.yMin()), project(rect.xMin(), rect.yMax()),
                   project(rect.xMax(), rect.yMin()), project(rect.xMax(), rect.yMax())});
  // Compares the range that ends first with the start of the other. For [0, 5] against [5, 9],
  // maxA is not above maxB, so 5 <= 5 decides and touching counts.
  return maxA > maxB ? minA <= maxB : minB <= maxA;
}

void ShapeRectangle::SetScale(fix64 scale) {
  BaseShape::SetScale(scale);
  width *= scale;
  height *= scale;
}

std::shared_ptr<BaseShape> ShapeRectangle::Clone() const {
  return CloneInto(NkAllocator::Alloc<ShapeRectangle>());
}

void ShapeRectangle::CopyFrom(BaseShape& target) const {
  auto& rectangle = CopyPlacementTo<ShapeRectangle>(target);
  rectangle.width = width;
  rectangle.height = height;
  rectangle.angle = angle;
}

void ShapeRectangle::OnPoolRecover() {
  BaseShape::OnPoolRecover();
  width = height = 0;
  angle = 0;
}

std::string ShapeRectangle::ToString() const {
  return NkBase::Format("ShapeRectangle::pos:{0},dir:{1},width:{2},height:{3}", location, direction, width,
                        height);
}

}  // namespace NkLibs

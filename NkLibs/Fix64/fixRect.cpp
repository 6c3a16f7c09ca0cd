/*
 * Implements the rectangle operations that compare or reorder edges, working on copies and leaving
 * their operands unchanged.
 */
#include "NkLibs/Fix64/fixRect.h"

#include <algorithm>

#include "foundation/Format.h"

namespace NkLibs {

bool fixRect::Overlaps(const fixRect& other, bool allowInverse) const {
  return allowInverse ? OrderMinMax(*this).Overlaps(OrderMinMax(other)) : Overlaps(other);
}

fixRect fixRect::OrderMinMax(fixRect rect) {
  // The braces pick the overload that returns values; the two-argument one would return references
  // to expired temporaries. An x of 5 with width -3 becomes 2 with width 3.
  const auto [left, right] = std::minmax({rect.xMin(), rect.xMax()});
  const auto [bottom, top] = std::minmax({rect.yMin(), rect.yMax()});
  return {left, bottom, right - left, top - bottom};
}

fixRect fixRect::Intersect(const fixRect& a, const fixRect& b) {
  const fix64 left = std::max(a.xMin(), b.xMin()), right = std::min(a.xMax(), b.xMax());
  const fix64 bottom = std::max(a.yMin(), b.yMin()), top = std::min(a.yMax(), b.yMax());
  // Touching rectangles pass and keep their position with a zero width or height.
  if (right < left || top < bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

std::string fixRect::ToString() const {
  return NkBase::Format("xMin{0}; yMin{1}; width{2}; height{3}", x_min, y_min, m_width, m_height);
}

}  // namespace NkLibs

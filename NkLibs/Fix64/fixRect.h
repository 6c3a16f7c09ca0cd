#pragma once

#include <string>

#include "NkLibs/Fix64/fixV2.h"
#include "foundation/HashByCode.h"

namespace NkLibs {

/// An axis-aligned rectangle. A negative width or height makes it inverted; see OrderMinMax.
class fixRect {
 public:
  constexpr fixRect() = default;
  constexpr fixRect(fix64 x, fix64 y, fix64 w, fix64 h) : x_min(x), y_min(y), m_width(w), m_height(h) {}

  /// Setting these moves the rectangle.
  constexpr fix64 x() const { return x_min; }
  constexpr fix64 y() const { return y_min; }
  constexpr fixV2 position() const { return {x_min, y_min}; }
  constexpr fixV2 center() const { return position() + HalfSize(); }
  constexpr void SetX(fix64 value) { x_min = value; }
  constexpr void SetY(fix64 value) { y_min = value; }
  constexpr void SetPosition(fixV2 value) { *this = {value.x, value.y, m_width, m_height}; }
  constexpr void SetCenter(fixV2 value) { SetPosition(value - HalfSize()); }

  /// Setting these keeps the position.
  constexpr fix64 width() const { return m_width; }
  constexpr fix64 height() const { return m_height; }
  constexpr fixV2 size() const { return {m_width, m_height}; }
  constexpr void SetWidth(fix64 value) { m_width = value; }
  constexpr void SetHeight(fix64 value) { m_height = value; }
  constexpr void SetSize(fixV2 value) { *this = {x_min, y_min, value.x, value.y}; }

  /// Setting an edge keeps the opposite one.
  constexpr fix64 xMin() const { return x_min; }
  constexpr fix64 yMin() const { return y_min; }
  constexpr fix64 xMax() const { return x_min + m_width; }
  constexpr fix64 yMax() const { return y_min + m_height; }
  constexpr void SetXMin(fix64 value) { *this = {value, y_min, xMax() - value, m_height}; }
  constexpr void SetYMin(fix64 value) { *this = {x_min, value, m_width, yMax() - value}; }
  constexpr void SetXMax(fix64 value) { m_width = value - x_min; }
  constexpr void SetYMax(fix64 value) { m_height = value - y_min; }

  /// The minimum edges belong to the rectangle and the maximum edges do not.
  constexpr bool Contains(fixV2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  /// Rectangles that touch overlap.
  constexpr bool Overlaps(const fixRect& other) const {
    return other.xMax() >= xMin() && other.xMin() <= xMax() && other.yMax() >= yMin() &&
           other.yMin() <= yMax();
  }
  bool Overlaps(const fixRect& other, bool allowInverse) const;

  /// The same area, not inverted.
  static fixRect OrderMinMax(fixRect rect);
  /// All zeros when they are apart.
  static fixRect Intersect(const fixRect& a, const fixRect& b);

  friend constexpr bool operator==(const fixRect&, const fixRect&) = default;
  constexpr bool Equals(const fixRect& other) const { return *this == other; }
  constexpr int GetHashCode() const {
    return x_min.GetHashCode() ^ (m_width.GetHashCode() << 2) ^ (y_min.GetHashCode() >> 2) ^
           (m_height.GetHashCode() >> 1);
  }
  std::string ToString() const;

 private:
  constexpr fixV2 HalfSize() const { return fix64::Half * size(); }

  fix64 x_min, y_min, m_width, m_height;
};

}  // namespace NkLibs

template <>
struct std::hash<NkLibs::fixRect> : NkBase::HashByCode {};

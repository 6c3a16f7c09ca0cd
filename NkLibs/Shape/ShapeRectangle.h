#pragma once

#include "NkLibs/Shape/BaseShape.h"

namespace NkLibs {

/// An axis-aligned box around its location. With isSelfOrigin, and against rectangles only, it starts at its
/// location instead and reaches `height` along its direction and `width` across it.
class ShapeRectangle final : public BaseShape {
 public:
  /// From NkAllocator. The other fields are as the pool left them.
  static std::shared_ptr<ShapeRectangle> Create(fix64 width, fix64 height);

  /// A rectangle that touches counts.
  bool TestInShape(const fixRect& viewRect) const override;
  /// A point on an edge does not count.
  bool TestInShape(fixV2 pos) const override;

  /// The isSelfOrigin test. It looks for a gap along the shape's two axes but not along the rectangle's, so a
  /// turned shape can hit a rectangle that it just misses. Lockstep peers rely on that.
  bool CheckCollision(const fixRect& rect) const;
  /// Whether the rectangle, measured from the location along the axis, meets [minA, maxA].
  bool OverlapOnAxis(fixV2 axis, const fixRect& rect, fix64 minA, fix64 maxA) const;

  void SetScale(fix64 scale) override;
  std::shared_ptr<BaseShape> Clone() const override;
  void CopyFrom(BaseShape& target) const override;
  void OnPoolRecover() override;
  std::string ToString() const override;

  fix64 width;
  fix64 height;
  /// For game logic. The hit tests do not use it.
  int angle = 0;

 private:
  fixV2 HalfSize() const { return fix64::Half * fixV2(width, height); }
};

}  // namespace NkLibs

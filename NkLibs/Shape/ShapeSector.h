#pragma once

#include "NkLibs/Shape/BaseShape.h"

namespace NkLibs {

/// A slice of a circle, about its direction. It has no factory: take one from NkAllocator and set its fields.
class ShapeSector final : public BaseShape {
 public:
  /// Tests the rectangle's centre, and lets its squared distance be (radius + width / 2) × (radius +
  /// height / 2), which is not the true reach. Lockstep peers rely on that.
  bool TestInShape(const fixRect& viewRect) const override;
  /// A point on the rim counts.
  bool TestInShape(fixV2 position) const override;

  void SetScale(fix64 scale) override;
  std::shared_ptr<BaseShape> Clone() const override;
  void CopyFrom(BaseShape& target) const override;
  /// Leaves angleRange at Pi, a little over 3 degrees, where a new sector has 0. Lockstep peers rely on that.
  void OnPoolRecover() override;

  /// The widest angle from the direction, in degrees. From 90 up it takes in the whole circle; see
  /// fixV2::Angle.
  fix64 angleRange;
  fix64 radius;
  /// As SetScale left it. The hit tests do not use it.
  fix64 _radiusSqr;

 private:
  bool Covers(fixV2 point, fix64 reachSqr) const;
};

}  // namespace NkLibs

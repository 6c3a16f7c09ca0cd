#pragma once

#include "NkLibs/Shape/BaseShape.h"

namespace NkLibs {

/// A disc around its location. Its direction plays no part.
class ShapeCircle final : public BaseShape {
 public:
  /// From NkAllocator. The other fields are as the pool left them.
  static std::shared_ptr<ShapeCircle> Create(fix64 radius);

  /// A rectangle that touches the rim counts.
  bool TestInShape(const fixRect& viewRect) const override;
  /// A point on the rim does not count. Goes by _raidusSqr, which writing to `radius` does not change.
  bool TestInShape(fixV2 pos) const override;

  void SetScale(fix64 scale) override;
  std::shared_ptr<BaseShape> Clone() const override;
  void CopyFrom(BaseShape& target) const override;
  void OnPoolRecover() override;

  fix64 radius;
  fix64 _raidusSqr;

 private:
  void SetRadius(fix64 value);
};

}  // namespace NkLibs

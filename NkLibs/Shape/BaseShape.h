#pragma once

#include <memory>
#include <string>

#include "NkLibs/Fix64/fixRect.h"
#include "NkLibs/Interface/IPoolable.h"

namespace NkLibs {

/// A pooled shape for hit tests. They allocate nothing, and throw only where a product of fix64 does.
class BaseShape : public IPoolable {
 public:
  void SetLocation(fixV2 pos) { location = pos; }
  fixV2 GetLocation() const { return location; }

  /// Multiplies the size as it now is, so scales compound. GetScale gives the last factor only.
  virtual void SetScale(fix64 scale) { _scale = scale; }
  fix64 GetScale() const { return _scale; }

  virtual bool TestInShape(const fixRect& /*viewRect*/) const { return false; }
  virtual bool TestInShape(fixV2 /*pos*/) const { return false; }

  /// A copy from NkAllocator. A kind that does not override this logs an error and gives null.
  virtual std::shared_ptr<BaseShape> Clone() const;
  /// Despite its name, writes this shape into the target, all but the scale. A circle, rectangle or sector
  /// throws InvalidCastError for a target of another kind, and writes nothing.
  virtual void CopyFrom(BaseShape& target) const;

  /// Leaves the direction zero, where a new shape faces right.
  void OnPoolRecover() override;

  virtual std::string ToString() const;

  /// The hit tests take it for a unit vector.
  fixV2 direction = fixV2::right();
  fixV2 location;
  /// See ShapeRectangle.
  bool isSelfOrigin = false;
  fix64 _scale = 1;

 protected:
  /// Writes the fields above into a target that must be a Shape, and returns it as that.
  template <class Shape>
  Shape& CopyPlacementTo(BaseShape& target) const {
    auto* shape = dynamic_cast<Shape*>(&target);
    if (!shape) ThrowWrongKind(target);
    BaseShape::CopyFrom(target);
    return *shape;
  }

  /// Fills in `blank` through CopyFrom, and returns it.
  std::shared_ptr<BaseShape> CloneInto(std::shared_ptr<BaseShape> blank) const;

 private:
  [[noreturn]] void ThrowWrongKind(const BaseShape& target) const;
};

}  // namespace NkLibs

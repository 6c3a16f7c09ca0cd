/*
 * Supplies what the shapes share: copying the placement, resetting it for the pool and naming the
 * kind in logs and errors. A derived Clone passes a pooled blank to CloneInto, whose virtual
 * CopyFrom fills in the derived fields and reaches the version here through CopyPlacementTo. A
 * blank of another kind makes that copy throw.
 */
#include "NkLibs/Shape/BaseShape.h"

#include "NkLibs/Bridge/GameLog.h"
#include "foundation/Errors.h"
#include "foundation/Format.h"
#include "foundation/TypeName.h"

namespace NkLibs {
namespace {

/// Like "NkLibs.ShapeCircle".
std::string FullName(const BaseShape& shape) {
  std::string name = NkBase::TypeName(typeid(shape));
  // Each search resumes at the dot just written, so one pass replaces every separator.
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

}  // namespace

std::shared_ptr<BaseShape> BaseShape::Clone() const {
  GameLog::Error("子类没有实现Clone" + FullName(*this));
  return nullptr;
}

void BaseShape::CopyFrom(BaseShape& target) const {
  target.location = location;
  target.direction = direction;
  target.isSelfOrigin = isSelfOrigin;
}

void BaseShape::OnPoolRecover() {
  direction = location = fixV2::zero();
  isSelfOrigin = false;
  _scale = 1;
}

std::string BaseShape::ToString() const { return "BaseShape,type:" + FullName(*this); }

std::shared_ptr<BaseShape> BaseShape::CloneInto(std::shared_ptr<BaseShape> blank) const {
  CopyFrom(*blank);
  return blank;
}

void BaseShape::ThrowWrongKind(const BaseShape& target) const {
  throw NkBase::InvalidCastError(
      NkBase::Format("A {0} cannot be copied into a {1}.", FullName(*this), FullName(target)));
}

}  // namespace NkLibs

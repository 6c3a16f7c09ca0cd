/*
 * Turns left-button drags into points on the parent's plane for the listeners. Report serves both
 * the beginning and the movement, and sets _isOnDrag. The end is passed on only while that is set,
 * which it clears.
 */
#include "GameMain/Scripts/Runtime/Extension/Widgets/DragHandler.h"

#include <utility>

namespace NkGame {

using namespace NkHost;

void DragHandler::OnStart() { _rect = Owner()->GetTransform()->Parent().As<RectTransform>(); }

void DragHandler::OnEndDrag(const Pointer& pointer) {
  if (pointer.button == MouseButton::Left && std::exchange(_isOnDrag, false)) {
    _onEndDrag(PointOf(pointer), pointer);
  }
}

void DragHandler::Report(const OnDragEvent& event, const Pointer& pointer) {
  if (pointer.button != MouseButton::Left) return;
  _isOnDrag = true;
  event(PointOf(pointer), pointer);
}

Vector3 DragHandler::PointOf(const Pointer& pointer) const {
  if (!_rect) return {pointer.position.x, pointer.position.y, 0};
  // A position that cannot be projected counts as a default vector.
  const Vector3 point = _rect->ProjectScreenPoint(pointer.position, pointer.pressCamera).value_or(Vector3());
  return {point.x, point.y, 0};
}

}  // namespace NkGame

#pragma once

#include "foundation/ListenerList.h"
#include "host/engine/RectTransform.h"
#include "host/engine/input/PointerHandlers.h"

namespace NkGame {

/// Reports the drags of a finger or the left mouse button as world points in the plane of the UI element that
/// was its parent when it started, or without one as screen points. Their z is always 0.
class DragHandler final : public NkHost::Component, public NkHost::IDragHandler {
 public:
  using OnDragEvent = NkBase::ListenerList<NkHost::Vector3, NkHost::PointerEventData>;

  /// The object's handler, which is added when it has none.
  static NkHost::Handle<DragHandler> Get(const NkHost::Handle<NkHost::SceneObject>& go) {
    return go->GetOrAddComponent<DragHandler>();
  }

  OnDragEvent& onBeginDrag() { return _onBeginDrag; }
  OnDragEvent& onDrag() { return _onDrag; }
  OnDragEvent& onEndDrag() { return _onEndDrag; }

 private:
  using Pointer = NkHost::PointerEventData;

  void OnStart() override;
  void OnBeginDrag(const Pointer& pointer) override { Report(_onBeginDrag, pointer); }
  void OnDrag(const Pointer& pointer) override { Report(_onDrag, pointer); }
  void OnEndDrag(const Pointer& pointer) override;

  void Report(const OnDragEvent& event, const Pointer& pointer);
  NkHost::Vector3 PointOf(const Pointer& pointer) const;

  OnDragEvent _onDrag, _onBeginDrag, _onEndDrag;
  bool _isOnDrag = false;
  NkHost::Handle<NkHost::RectTransform> _rect;
};

}  // namespace NkGame

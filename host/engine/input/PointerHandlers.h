#pragma once

#include "host/engine/input/PointerEventData.h"

// What a component derives from to be notified by the EventSystem, for as long as it is enabled.
namespace NkHost {

/// Hears of a pointer that comes over its object or a descendant, and that leaves them all.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
};

/// Takes the presses on its object, and on the descendants that have no such handler.
class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  /// Wherever the pointer is released, or early when it begins to drag another object.
  virtual void OnPointerUp(const PointerEventData&) {}
  /// After OnPointerUp, when the pointer was released over the object that it pressed.
  virtual void OnPointerClick(const PointerEventData&) {}
};

/// Takes the drags that start on its object, and on the descendants that have no such handler.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  /// For every move, the one that began the drag included.
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

/// Hears of a drag that is released over its object, before the drag ends.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEventData&) {}
};

/// Hears of its object's being the selected one.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  /// Every frame that begins with the object selected.
  virtual void OnUpdateSelected() {}
  virtual void OnDeselect() {}
};

}  // namespace NkHost

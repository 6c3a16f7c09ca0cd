#pragma once

#include "foundation/ListenerList.h"
#include "host/engine/input/PointerHandlers.h"

namespace NkHost {

/// A UI element that fingers and the left mouse button click. Pressing it selects it.
class CanvasButton : public Component, public IHoverHandler, public IPressHandler, public ISelectHandler {
 public:
  /// In rising order of precedence.
  enum class Highlight { Normal, Hovered, Selected, Pressed };

  NkBase::ListenerList<> onClick;

  Highlight CurrentHighlight() const;

 protected:
  void OnEnable() override;

  void OnPointerEnter(const PointerEventData& pointer) override;
  void OnPointerExit(const PointerEventData& pointer) override;
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData& pointer) override;
  void OnPointerClick(const PointerEventData& pointer) override;
  void OnSelect() override { m_Selected = true; }
  void OnDeselect() override { m_Selected = false; }

 private:
  bool m_Hovered = false, m_Selected = false, m_Pressed = false;
};

}  // namespace NkHost

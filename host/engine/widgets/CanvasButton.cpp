/*
 * Keeps three flags up to date from the event system's notifications and works out the highlight
 * from them. A left press asks the event system for the selection, and m_Selected follows when
 * OnSelect comes back.
 */
#include "host/engine/widgets/CanvasButton.h"

#include "host/engine/input/EventSystem.h"

namespace NkHost {

CanvasButton::Highlight CanvasButton::CurrentHighlight() const {
  // The order of the tests is the precedence: a button both pressed and hovered shows as Pressed.
  if (m_Pressed) return Highlight::Pressed;
  if (m_Selected) return Highlight::Selected;
  return m_Hovered ? Highlight::Hovered : Highlight::Normal;
}

// It heard nothing while it was disabled.
void CanvasButton::OnEnable() {
  const Handle<EventSystem> events = EventSystem::Current();
  // Asked for afresh, as the selection may have changed without OnSelect or OnDeselect arriving.
  m_Selected = events && events->Selected() == Owner();
  m_Hovered = m_Pressed = false;
}

void CanvasButton::OnPointerEnter(const PointerEventData&) { m_Hovered = true; }

void CanvasButton::OnPointerExit(const PointerEventData&) { m_Hovered = false; }

void CanvasButton::OnPointerDown(const PointerEventData& pointer) {
  if (pointer.button != MouseButton::Left) return;
  m_Pressed = true;
  if (const Handle<EventSystem> events = EventSystem::Current()) events->SetSelected(Owner());
}

void CanvasButton::OnPointerUp(const PointerEventData& pointer) {
  if (pointer.button == MouseButton::Left) m_Pressed = false;
}

void CanvasButton::OnPointerClick(const PointerEventData& pointer) {
  if (pointer.button == MouseButton::Left) onClick();
}

}  // namespace NkHost

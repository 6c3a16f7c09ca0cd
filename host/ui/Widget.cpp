/*
 * Keeps a widget's link to its parent and its place within it.
 */
#include "host/ui/Widget.h"

#include <utility>

#include "host/ui/Panel.h"

namespace NkHost {

Handle<Panel> Widget::Parent() const { return m_Parent; }

void Widget::RemoveFromParent() {
  // m_Parent is cleared first, so a second call finds null and does nothing.
  if (Panel* parent = std::exchange(m_Parent, nullptr)) std::erase(parent->m_Children, Handle(this));
}

void Widget::FillParent() {
  SetSize(Parent()->Size());
  relation = {.grow = {1, 1}};
}

void Widget::CenterInParent() {
  // In a parent 1920 wide, a widget 200 wide gets x = 1720 / 2 = 860.
  const Vector2 room = Parent()->Size() - m_Size;
  position = {room.x / 2, room.y / 2, position.z};
  relation = {.move = {0.5f, 0.5f}};
}

void Widget::SetSortingOrder(int order) {
  m_SortingOrder = order;
  if (m_Parent) m_Parent->AddChild(*this);
}

Vector2 Widget::StagePosition() const {
  return Vector2{position.x, position.y} + (m_Parent ? m_Parent->StagePosition() : Vector2{});
}

}  // namespace NkHost

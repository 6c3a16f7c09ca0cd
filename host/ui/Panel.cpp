/*
 * Keeps a panel's children sorted from bottom to top and passes resizing, role searches and
 * destruction down to them. Searches by role run from the back of the list, so what is seen on top
 * wins. Controllers and transitions wait for OnConstructed, when the children they act on are in
 * place.
 */
#include "host/ui/Panel.h"

#include <algorithm>

namespace NkHost {

void Panel::SetSize(Vector2 size) {
  const Vector2 change = size - Size();
  Widget::SetSize(size);
  for (const Handle<Widget>& child : m_Children) {
    const auto [move, grow] = child->relation;
    // With move.x 0.5 and grow.x 1, widening the panel from 100 to 140 shifts the child by 20 and
    // widens it by 40.
    child->position = child->position + Vector3{change.x * move.x, change.y * move.y};
    child->SetSize(child->Size() + Vector2{change.x * grow.x, change.y * grow.y});
  }
}

void Panel::AddChild(Widget& child) {
  child.RemoveFromParent();
  // The upper bound places a child above those of equal order, and relies on the list being sorted
  // already.
  const auto above = std::ranges::upper_bound(m_Children, child.SortingOrder(), {}, &Widget::SortingOrder);
  m_Children.insert(above, &child);
  child.m_Parent = this;
}

Handle<Widget> Panel::FindChild(std::string_view name) const {
  const auto child = std::ranges::find(m_Children, name, &Widget::Name);
  return child == m_Children.end() ? nullptr : *child;
}

Handle<Widget> Panel::FindByRole(WidgetRole wanted) const {
  for (auto child = m_Children.rbegin(); child != m_Children.rend(); ++child) {
    // A hidden panel hides its whole subtree from the search.
    if (!(*child)->visible) continue;
    if ((*child)->role == wanted) return *child;
    if (const Handle<Panel> panel = child->As<Panel>()) {
      if (Handle<Widget> found = panel->FindByRole(wanted)) return found;
    }
  }
  return nullptr;
}

void Panel::OnConstructed() {
  for (const Handle<Controller>& controller : m_Controllers) controller->SelectPage(0);
  for (const Handle<Transition>& transition : m_Transitions) {
    if (transition->PlaysAtOnce()) transition->Play();
  }
}

void Panel::Teardown() {
  while (!m_Children.empty()) {
    const Handle<Widget> child = m_Children.back();
    child->RemoveFromParent();
    Destroy(child);
  }
  for (const Handle<Controller>& controller : m_Controllers) Destroy(controller);
  for (const Handle<Transition>& transition : m_Transitions) Destroy(transition);
  Widget::Teardown();
}

}  // namespace NkHost

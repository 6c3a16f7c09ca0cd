#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "host/ui/Controller.h"
#include "host/ui/Transition.h"
#include "host/ui/Widget.h"

namespace NkHost {

/// A widget that holds others. Destroying it destroys them.
class Panel : public Widget {
 public:
  void SetSize(Vector2 size) override;

  /// Takes the widget from wherever it is, and puts it as high as its sorting order allows.
  void AddChild(Widget& child);
  /// From the bottom to the top.
  const std::vector<Handle<Widget>>& Children() const { return m_Children; }

  /// Throws std::out_of_range, or InvalidCastError when that child is not a T.
  template <class T>
  Handle<T> ChildAt(std::size_t index) const {
    if (Handle<T> child = m_Children.at(index).As<T>()) return child;
    throw NkBase::InvalidCastError("'" + m_Children[index]->Name() + "' is another kind of widget.");
  }
  /// The lowest child of that name, if any.
  Handle<Widget> FindChild(std::string_view name) const;
  /// The topmost visible descendant that has the role, if any.
  Handle<Widget> FindByRole(WidgetRole wanted) const;

  /// Both throw std::out_of_range.
  Handle<Controller> ControllerAt(std::size_t index) const { return m_Controllers.at(index); }
  Handle<Transition> TransitionAt(std::size_t index) const { return m_Transitions.at(index); }

 protected:
  /// Runs once the panel has been built from its package item. An override calls its base first.
  virtual void OnConstructed();

  void Teardown() override;

 private:
  friend class ItemBuilder;
  friend class Widget;

  std::vector<Handle<Widget>> m_Children;
  std::vector<Handle<Controller>> m_Controllers;
  std::vector<Handle<Transition>> m_Transitions;
};

}  // namespace NkHost

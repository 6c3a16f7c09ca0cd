#pragma once

#include "foundation/EnumNames.h"
#include "host/engine/Geometry.h"
#include "host/engine/Object.h"

namespace NkHost {

class Panel;

/// What a widget means to the player, for those who read the stage without drawing it.
BOOST_DEFINE_ENUM_CLASS(WidgetRole, None, Title, Message, Confirm, Cancel, Progress, Status)

/// How a widget follows when its parent is resized: the shares of that change by which it moves and grows.
struct Relation {
  Vector2 move, grow;
};

/// A rectangle of the UI, measured in design units with y pointing down.
class Widget : public Object {
 public:
  /// Of the top left corner, relative to the parent's. z is the depth in the scene and orders no widgets.
  Vector3 position;
  Relation relation;
  WidgetRole role = WidgetRole::None;
  /// Both apply to the descendants as well.
  bool visible = true;
  float alpha = 1;

  Vector2 Size() const { return m_Size; }
  virtual void SetSize(Vector2 size) { m_Size = size; }

  Handle<Panel> Parent() const;
  void RemoveFromParent();

  /// Takes the parent's size, and keeps it.
  void FillParent();
  /// Moves to the middle of the parent, and stays there.
  void CenterInParent();

  /// A widget lies above the siblings of a lower order, and above the earlier ones of its own.
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order);

  /// The top left corner, relative to the stage's.
  Vector2 StagePosition() const;

 protected:
  Widget() = default;

  void Teardown() override { RemoveFromParent(); }

 private:
  friend class Panel;

  Panel* m_Parent = nullptr;
  Vector2 m_Size;
  int m_SortingOrder = 0;
};

}  // namespace NkHost

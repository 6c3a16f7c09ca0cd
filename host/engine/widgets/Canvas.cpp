/*
 * Finds the graphics under a screen point by walking the tree from the top down: later siblings
 * before earlier ones and children before their parent, so that hits are appended topmost first.
 */
#include "host/engine/widgets/Canvas.h"

#include "host/engine/RectTransform.h"
#include "host/engine/widgets/Graphic.h"

namespace NkHost {

void Canvas::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  RaycastTree(Owner()->GetTransform(), screenPoint, results);
}

void Canvas::RaycastTree(const Handle<Transform>& root, Vector2 screenPoint,
                         std::vector<RaycastResult>& results) const {
  const std::vector<Handle<Transform>> children = root->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // A nested canvas answers for its own subtree, which would otherwise be reported twice.
    if (!(*child)->Owner()->GetComponent<Canvas>()) RaycastTree(*child, screenPoint, results);
  }

  const Handle<RectTransform> rect = root.As<RectTransform>();
  const Handle<Graphic> graphic = root->Owner()->GetComponent<Graphic>();
  // Checked after the children, which can thus be hit even where this element cannot.
  if (!rect || !graphic || !graphic->Enabled()) return;
  if (rect->ContainsScreenPoint(screenPoint, camera)) results.push_back({root->Owner(), camera});
}

}  // namespace NkHost

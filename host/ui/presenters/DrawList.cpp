/*
 * Flattens a stage into draw items, from the back to the front. One walk goes down the camera's
 * transforms and combines their poses, the other goes down the widget tree and multiplies the
 * tints. Both end in Add, which drops what could not be seen.
 */
#include "host/ui/presenters/DrawList.h"

#include "host/engine/SpriteRenderer.h"
#include "host/ui/Picture.h"
#include "host/ui/Stage.h"

namespace NkHost {
namespace {

constexpr Color VEIL{0.01f, 0.01f, 0.04f, 0.62f};
constexpr Color HOVERED{0.9f, 0.9f, 0.9f}, PRESSED{0.72f, 0.72f, 0.72f};

constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Collector {
 public:
  Collector(const Stage& stage, DrawList& list) : m_Stage(stage), m_List(list) {}

  void AddSprites(const Transform& parent, const Pose& parentPose) {
    for (const Handle<Transform>& child : parent.Children()) {
      const Pose pose = parentPose.Apply(child->local);
      const Handle<SpriteRenderer> renderer = child->Owner()->GetComponent<SpriteRenderer>();
      // A child without a drawable sprite still passes its pose on to its own children.
      if (renderer && renderer->Enabled() && renderer->sprite) AddSprite(*renderer, pose);
      AddSprites(*child, pose);
    }
  }

  void AddWidget(Widget& widget, Color tint) {
    if (!widget.visible) return;
    tint.a *= widget.alpha;
    const Vector2 position = widget.StagePosition(), size = widget.Size();
    if (auto* panel = dynamic_cast<Panel*>(&widget)) {
      AddPanel(*panel, tint);
    } else if (auto* shape = dynamic_cast<Shape*>(&widget)) {
      Add({shape->style, position, size, tint});
    } else if (auto* label = dynamic_cast<Label*>(&widget); label && !label->text.empty()) {
      Add({DrawList::Text{label->text, label->style}, position, size, tint * label->color});
    } else if (auto* picture = dynamic_cast<Picture*>(&widget); picture && picture->Texture()) {
      Add({picture->Texture(), position, size, tint});
    }
  }

 private:
  void AddSprite(const SpriteRenderer& renderer, const Pose& pose) {
    const Handle<Texture2D> texture = renderer.sprite->Texture();
    if (!texture) return;
    const Vector2 size{static_cast<float>(texture->Width()) * pose.scale.x,
                       static_cast<float>(texture->Height()) * pose.scale.y};
    // A sprite's position counts from the middle of the stage with y up, so y is subtracted. On a
    // stage of 1920 by 1080, a sprite of 100 by 100 at (10, 20) gets the corner (910 + 10, 490 -
    // 20) = (920, 470).
    const Vector2 room = m_Stage.Root().Size() - size;
    Add({texture, {room.x / 2 + pose.position.x, room.y / 2 - pose.position.y}, size, renderer.color});
  }

  void AddPanel(const Panel& panel, Color tint) {
    // Added before the window's children, so it covers all that is already in the list and lies
    // below the window's content. It ignores the window's own tint.
    if (&panel == m_Modal) Add({ShapeStyle{}, {}, m_Stage.Root().Size(), VEIL});
    // The tint is passed on to the children, so a button's whole content darkens.
    if (&panel == m_Hovered) tint = tint * (m_Hovered == m_Stage.PressedButton().Get() ? PRESSED : HOVERED);
    for (const Handle<Widget>& child : panel.Children()) AddWidget(*child, tint);
  }

  void Add(DrawList::Item item) {
    // The painter divides by an image's size, so an empty item must not get into the list.
    if (item.size.x > 0 && item.size.y > 0 && item.tint.a > 0) m_List.items.push_back(std::move(item));
  }

  const Stage& m_Stage;
  DrawList& m_List;
  const Window* m_Modal = m_Stage.ModalWindow().Get();
  const Button* m_Hovered = m_Stage.HoveredButton().Get();
};

}  // namespace

DrawList DrawList::Of(const Stage& stage) {
  DrawList list{.scale = stage.Scale()};
  Collector collector(stage, list);
  // The walk starts from a default pose and not the camera's own, so the sprites are placed
  // relative to the camera.
  if (const Handle<SceneObject> camera = Stage::Camera()) collector.AddSprites(*camera->GetTransform(), {});
  collector.AddWidget(stage.Root(), {});
  return list;
}

}  // namespace NkHost

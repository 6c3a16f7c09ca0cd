/*
 * Owns the single UI root, fits it to the screen, and drives clicks and tweens. Pointer positions
 * arrive in pixels and are divided by m_Scale before the widget tree is searched. A press
 * remembers the button under the pointer, and a release clicks it only if the same button is still
 * found there. Listeners and tween callbacks run under EngineLog::Guard. Tweens add themselves to
 * m_Tweens and are advanced in each late update.
 */
#include "host/ui/Stage.h"

#include <algorithm>
#include <utility>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkHost {
namespace {

Handle<Stage> s_Stage;

/// The topmost button among the panel's descendants at a point of the stage.
Handle<Button> ButtonAt(const Panel& panel, Vector2 point) {
  for (auto child = panel.Children().rbegin(); child != panel.Children().rend(); ++child) {
    const Handle<Panel> inner = child->As<Panel>();
    if (!inner || !inner->visible) continue;
    // Inner buttons come before the panel that holds them, and are searched even when the point is
    // outside that panel.
    if (Handle<Button> found = ButtonAt(*inner, point)) return found;
    const Vector2 local = point - inner->StagePosition(), size = inner->Size();
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < size.x && local.y < size.y;
    if (Handle<Button> button = inner.As<Button>(); button && inside) return button;
    // A modal window shields the siblings below it, even where the point misses the window.
    if (const Handle<Window> window = inner.As<Window>(); window && window->modal) break;
  }
  return nullptr;
}

}  // namespace

Stage& Stage::Instance() {
  if (!s_Stage) s_Stage = SceneObject::Create("Stage")->AddComponent<Stage>();
  return *s_Stage;
}

Handle<SceneObject> Stage::Camera() { return s_Stage ? s_Stage->m_Camera : nullptr; }

void Stage::OnCreate() {
  Owner()->SetSurvivesSceneLoads(true);
  m_Camera = SceneObject::Create("Stage Camera");
  m_Camera->GetTransform()->SetParent(Owner()->GetTransform(), false);
  m_Root = Create<Panel>();
  FitRoot();
}

void Stage::SetDesignSize(Vector2 size) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("The UI's design size must be positive.");
  m_DesignSize = size;
  FitRoot();
}

void Stage::SetScreenSize(Vector2 size) {
  if (std::exchange(m_ScreenSize, size) != size) FitRoot();
}

void Stage::FitRoot() {
  const Vector2 screen = m_ScreenSize.x > 0 && m_ScreenSize.y > 0 ? m_ScreenSize : m_DesignSize;
  // The smaller ratio keeps the whole design visible. A screen of 2400 x 1080 with a design of
  // 1920 x 1080 gives min(1.25, 1) = 1, so the root becomes 2400 x 1080 and gains width.
  m_Scale = std::min(screen.x / m_DesignSize.x, screen.y / m_DesignSize.y);
  m_Root->SetSize({screen.x / m_Scale, screen.y / m_Scale});
}

Handle<Window> Stage::ModalWindow() const {
  Handle<Window> topmost;
  for (const Handle<Widget>& child : m_Root->Children()) {
    const Handle<Window> window = child.As<Window>();
    // Children run from bottom to top, so the last match is the topmost.
    if (window && window->modal && window->IsShowing()) topmost = window;
  }
  return topmost;
}

Handle<Button> Stage::HoveredButton() const {
  return ButtonAt(*m_Root, {m_Pointer.x / m_Scale, m_Pointer.y / m_Scale});
}

void Stage::ReleasePointer() {
  // The press is cleared first, so listeners already see no pressed button.
  const Handle<Button> pressed = std::exchange(m_Pressed, nullptr);
  if (pressed && pressed == HoveredButton()) Click(*pressed);
}

void Stage::Click(const Button& button) {
  // Counted before the listeners run, so a prompt they open carries the new count.
  ++m_ClickCount;
  EngineLog::Guard(button.onClick);
}

void Stage::OnLateUpdate() {
  const Duration elapsed = Engine::Clock().UnscaledDelta();
  // By index, as a callback may start another tween; that one first moves in the next frame.
  for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
    if (Tween* tween = m_Tweens[i].Get()) EngineLog::Guard([&] { tween->Advance(elapsed); });
  }
  // Drops the handles whose tweens have been destroyed.
  std::erase(m_Tweens, nullptr);
}

}  // namespace NkHost

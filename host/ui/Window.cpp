/*
 * Shows a window by adding it to the stage's root, and hides it by clearing its visible flag
 * alone, so it stays a child there.
 */
#include "host/ui/Window.h"

#include "host/ui/Stage.h"

namespace NkHost {

void Window::Show() {
  if (IsShowing()) return;
  visible = false;
  Stage::Instance().Root().AddChild(*this);
  if (!m_Initialized) OnInit();
  m_Initialized = true;
  visible = true;
  OnShown();
}

void Window::Hide() {
  if (!IsShowing()) return;
  visible = false;
  OnHidden();
}

void Window::SetContentPanel(Panel& content) {
  SetSize(content.Size());
  AddChild(content);
}

}  // namespace NkHost

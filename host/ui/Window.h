#pragma once

#include "host/ui/Panel.h"

namespace NkHost {

/// A panel of the stage that is shown and hidden. It follows the stage's size while it is hidden too.
class Window : public Panel {
 public:
  /// A modal window dims what lies below it, and keeps the pointer from it.
  bool modal = false;

  bool IsShowing() const { return visible && Parent(); }

  /// Does nothing while it is showing. When OnInit throws, the window stays hidden and the next call tries
  /// again.
  void Show();
  /// Does nothing unless it is showing.
  void Hide();

 protected:
  /// Adds the window's content, and gives the window its size.
  void SetContentPanel(Panel& content);

  /// The first time it is shown, before OnShown. It is on the stage by then.
  virtual void OnInit() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}

 private:
  bool m_Initialized = false;
};

}  // namespace NkHost

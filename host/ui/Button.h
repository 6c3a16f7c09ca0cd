#pragma once

#include <string>
#include <utility>

#include "foundation/ListenerList.h"
#include "host/ui/Label.h"
#include "host/ui/Panel.h"

namespace NkHost {

/// A panel to click on. Its package item has a label called "title".
class Button : public Panel {
 public:
  NkBase::ListenerList<> onClick;

  const std::string& Title() const { return m_Title->text; }
  void SetTitle(std::string title) { m_Title->text = std::move(title); }

 protected:
  void OnConstructed() override {
    Panel::OnConstructed();
    m_Title = FindChild("title").As<Label>();
  }

 private:
  Handle<Label> m_Title;
};

}  // namespace NkHost

/*
 * Gives the pop-up's code typed handles to the labels and buttons of the LaunchPop item.
 * OnConstructed finds them by position, so reordering the item's children means changing the
 * indices here.
 */
#pragma once

#include <string_view>

#include "host/ui/Button.h"

namespace GameUI::Launch {

/// The pop-up's content.
class LaunchPopView final : public NkHost::Panel {
 public:
  static constexpr std::string_view URL = "ui://r4vl0iulnyr02";
  static constexpr std::string_view PKG_NAME = "Launch";
  static constexpr std::string_view RES_NAME = "LaunchPop";

  NkHost::Handle<NkHost::Label> m_T0;
  NkHost::Handle<NkHost::Label> m_Title;
  NkHost::Handle<NkHost::Label> m_Content;
  NkHost::Handle<NkHost::Button> m_cancel;
  NkHost::Handle<NkHost::Button> m_confirm;

 private:
  void OnConstructed() override {
    Panel::OnConstructed();
    m_T0 = ChildAt<NkHost::Label>(4);
    m_Title = ChildAt<NkHost::Label>(5);
    m_Content = ChildAt<NkHost::Label>(6);
    // The two buttons are told apart by position alone; swapping them in the item would swap the
    // answers.
    m_cancel = ChildAt<NkHost::Button>(7);
    m_confirm = ChildAt<NkHost::Button>(8);
  }
};

}  // namespace GameUI::Launch

/*
 * Gives the launch window's code typed handles to the parts of the LaunchMain item. OnConstructed
 * fills them by position, so the indices have to match the order of the children, controllers and
 * transitions in the UI package.
 */
#pragma once

#include <string_view>

#include "GameMain/Scripts/Runtime/Loading/ProgressBarView.h"

namespace GameUI::Launch {

/// The launch window's content.
class LaunchMainView final : public NkHost::Panel {
 public:
  static constexpr std::string_view URL = "ui://r4vl0iul9l2f0";
  static constexpr std::string_view PKG_NAME = "Launch";
  static constexpr std::string_view RES_NAME = "LaunchMain";

  NkHost::Handle<NkHost::Controller> m_c1;
  NkHost::Handle<ProgressBarView> m_Progress;
  NkHost::Handle<NkHost::Label> m_version;
  NkHost::Handle<NkHost::Label> m_icp;
  NkHost::Handle<NkHost::Transition> m_In;
  NkHost::Handle<NkHost::Transition> m_Out;

 private:
  void OnConstructed() override {
    Panel::OnConstructed();
    m_c1 = ControllerAt(0);
    // These three are neighbours in the item: a child inserted before position 14 shifts them all,
    // and each index here must move with it.
    m_Progress = ChildAt<ProgressBarView>(14);
    m_version = ChildAt<NkHost::Label>(15);
    m_icp = ChildAt<NkHost::Label>(16);
    m_In = TransitionAt(0);
    m_Out = TransitionAt(1);
  }
};

}  // namespace GameUI::Launch

/*
 * Gives the bar's code typed handles to the two labels of the ProgressBarCom item, found by
 * position once the item is constructed.
 */
#pragma once

#include <string_view>

#include "host/ui/Label.h"
#include "host/ui/ProgressBar.h"

namespace GameUI::Launch {

/// The launch window's bar, with its percentage and its text.
class ProgressBarView final : public NkHost::ProgressBar {
 public:
  static constexpr std::string_view URL = "ui://r4vl0iulgb22h";
  static constexpr std::string_view PKG_NAME = "Launch";
  static constexpr std::string_view RES_NAME = "ProgressBarCom";

  NkHost::Handle<NkHost::Label> m_value;
  NkHost::Handle<NkHost::Label> m_desc;

 private:
  void OnConstructed() override {
    ProgressBar::OnConstructed();
    // The indices follow the order of the item's children and have to change with it.
    m_value = ChildAt<NkHost::Label>(3);
    m_desc = ChildAt<NkHost::Label>(4);
  }
};

}  // namespace GameUI::Launch

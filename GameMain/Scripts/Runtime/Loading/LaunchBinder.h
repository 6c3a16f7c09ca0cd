#pragma once

#include "GameMain/Scripts/Runtime/Loading/LaunchMainView.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchPopView.h"
#include "GameMain/Scripts/Runtime/Loading/ProgressBarView.h"
#include "host/ui/UIPackage.h"

namespace GameUI::Launch {

struct LaunchBinder {
  /// From now on the launch package's items are created as their views.
  static void BindAll() {
    NkHost::UIPackage::Bind<LaunchMainView>(LaunchMainView::URL);
    NkHost::UIPackage::Bind<LaunchPopView>(LaunchPopView::URL);
    NkHost::UIPackage::Bind<ProgressBarView>(ProgressBarView::URL);
  }
};

}  // namespace GameUI::Launch

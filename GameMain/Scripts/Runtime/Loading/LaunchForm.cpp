/*
 * Builds the launch window from its UI package and drives the progress bar in it. OnInit creates
 * the view that the other methods dereference, so the window has to be shown before they are
 * called. Progress goes through TweenProgress, which hands ShowPercent to the bar's tween to keep
 * the percentage in step, while the description is set directly.
 */
#include "GameMain/Scripts/Runtime/Loading/LaunchForm.h"

#include <chrono>
#include <utility>

#include "NkLibs/NkVersion.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/Log.h"
#include "host/ui/UIPackage.h"
#include "platform/sdk/PlatformLoginManager.h"

namespace NkGame {
namespace {

using GameUI::Launch::LaunchMainView;
using NkLibs::NkVersion;

constexpr int SORTING_ORDER = 1200;
constexpr std::chrono::milliseconds TWEEN_TIME(500);

// Placeholders for the numbers that the publisher is issued.
constexpr const char* TAPTAP_NOTICE = "ICP 00000000-2A  |  ISBN 000-0-0000-0000-0";
constexpr const char* DEFAULT_NOTICE = "ICP 00000000-1A  |  ISBN 000-0-0000-0000-0";

}  // namespace

void LaunchForm::OnInit() {
  // LaunchBinder::BindAll has to run before this, since it makes the package create the item as a
  // LaunchMainView. Otherwise the cast has no such view to give, and the check below throws.
  _view = NkHost::UIPackage::Create(LaunchMainView::PKG_NAME, LaunchMainView::RES_NAME).As<LaunchMainView>();
  if (!_view) throw NkHost::FrameworkError("UI_launch_main is invalid");
  SetContentPanel(*_view);
  SetSortingOrder(SORTING_ORDER);
  position = {0, 0, -SORTING_ORDER};
  FillParent();
  _view->FillParent();
  _view->m_version->text = NkBase::Format("{0}.{1}", NkVersion::Version, NkVersion::BuildId);
  ShowIcp();
}

void LaunchForm::ShowIcp() {
  _view->m_icp->text = Rv3::SDK::PlatformLoginManager::Instance().IsTaptap() ? TAPTAP_NOTICE : DEFAULT_NOTICE;
}

void LaunchForm::Reset() {
  _view->m_Progress->SetValue(0);
  // SetValue is not given the callback that the tween gets, so the percentage is refreshed by
  // hand.
  ShowPercent();
  SetDescription("");
}

void LaunchForm::SetProgress(double progress, std::string desc) {
  TweenProgress(progress);
  SetDescription(std::move(desc));
}

void LaunchForm::SetDescription(std::string desc) { _view->m_Progress->m_desc->text = std::move(desc); }

void LaunchForm::TweenHide(NkBase::Action<> hideCallback) {
  NkHost::Log::Warning("TweenHideLaunchForm");
  TweenProgress(NkHost::ProgressBar::FULL);
  // Timed apart from the bar, whose tween the next SetProgress replaces.
  NkHost::Tween::Start(this, {.duration = TWEEN_TIME}, nullptr,
                       [this, hideCallback = std::move(hideCallback)] {
                         // The callback runs while the window is still shown. Hide follows
                         // whatever it did, so showing this window again from inside the callback
                         // does not keep it open.
                         if (hideCallback) hideCallback();
                         Hide();
                       });
}

void LaunchForm::TweenProgress(double progress) {
  _view->m_Progress->TweenValue(progress, TWEEN_TIME, {this, &LaunchForm::ShowPercent});
}

void LaunchForm::ShowPercent() {
  _view->m_Progress->m_value->text = NkBase::Format("{0}%", _view->m_Progress->Percent());
}

}  // namespace NkGame

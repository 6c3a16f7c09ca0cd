/*
 * Asks the player a question with two buttons and runs the callback of the one clicked. OnInit
 * builds the view and wires both buttons, SetContent stores the texts and callbacks, and Answer
 * ends the question unless the callback has asked another.
 */
#include "GameMain/Scripts/Runtime/Loading/LaunchPop.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Loading/LaunchText.h"
#include "host/framework/FrameworkError.h"
#include "host/ui/UIPackage.h"

namespace NkGame {
namespace {

using GameUI::Launch::LaunchPopView;

constexpr int SORTING_ORDER = 1400;

}  // namespace

void LaunchPop::OnInit() {
  _view = NkHost::UIPackage::Create(LaunchPopView::PKG_NAME, LaunchPopView::RES_NAME).As<LaunchPopView>();
  if (!_view) throw NkHost::FrameworkError("UI_launch_pop is invalid");
  SetContentPanel(*_view);
  _view->m_confirm->onClick.Add({this, &LaunchPop::OnConfirmClick});
  _view->m_cancel->onClick.Add({this, &LaunchPop::OnCancelClick});
  // Only a first title: SetContent replaces it, whereas the button titles set here stay.
  _view->m_Title->text = TextOf(LaunchText::PopTitle);
  _view->m_cancel->SetTitle(TextOf(LaunchText::Cancel));
  _view->m_confirm->SetTitle(TextOf(LaunchText::Confirm));
  modal = true;
  CenterInParent();
  SetSortingOrder(SORTING_ORDER);
  position.z = -SORTING_ORDER;
}

void LaunchPop::SetContent(std::string title, std::string content, Data::BtnStyleEnum /*style*/,
                           NkBase::Action<> confirm, NkBase::Action<> cancel) {
  _view->m_Title->text = std::move(title);
  _view->m_Content->text = std::move(content);
  _confirmCB = std::move(confirm);
  _cancelCB = std::move(cancel);
  _awaitsAnswer = true;
}

void LaunchPop::Answer(NkBase::Action<>& callback) {
  _awaitsAnswer = false;
  if (callback) callback();
  // The flag was cleared before the callback, so it is true here only if the callback called
  // SetContent. A retry question asked from a confirm click thus stays visible and keeps its new
  // callbacks.
  if (_awaitsAnswer) return;
  callback = nullptr;
  Hide();
}

}  // namespace NkGame

/*
 * Runs the launch screens: it loads what they need, creates the window and the pop-up when first
 * asked for, and passes texts, progress and callbacks on to them. InitUI has to come first,
 * because the views are created from the packages and bindings that it sets up. The show and
 * progress calls create what is absent, whereas the hide calls skip it.
 */
#include "GameMain/Scripts/Runtime/Loading/UILoadMgr.h"

#include <utility>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchBinder.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchForm.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchPop.h"
#include "host/engine/Engine.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/form/UIComponent.h"
#include "host/ui/FontManager.h"
#include "platform/localization/CustomLocalizationComponent.h"

namespace NkGame {
namespace {

using namespace NkHost;

// Turns an empty handle into an exception that names the path, so callers can use the result
// unchecked.
template <class T>
Handle<T> LoadRequired(const std::string& path) {
  if (Handle<T> asset = Engine::Resources().Load<T>(path)) return asset;
  throw FrameworkError("The built-in resource '" + path + "' is missing.");
}

void LoadFont(const std::string& file, std::string fontName) {
  FontManager::Register(std::move(fontName), LoadRequired<Font>("Fonts/" + file));
}

void RegisterFonts() {
  // Each font is registered under its own file name.
  for (const char* font : {"Harmony-Normal", "Harmony-Bold"}) LoadFont(font, font);
}

/// The tips of that language, which outlive the asset: it is destroyed as soon as they are taken from it.
std::shared_ptr<const Data::LabelContent> LoadTips(const std::string& path, std::string_view language) {
  const auto asset = LoadRequired<Data::LaunchTipsSettings>(path);
  try {
    // The result shares ownership of the content, so destroying the asset next drops only the
    // asset's share.
    auto tips = asset->GetCurLanguageTips(language);
    Object::Destroy(asset);
    return tips;
  } catch (...) {
    // Reached when the asset has no entries; it is destroyed here too, so that the failure does
    // not leave it loaded.
    Object::Destroy(asset);
    throw;
  }
}

}  // namespace

void UILoadMgr::InitUI() {
  RegisterFonts();
  // Bound before any view is created: LaunchForm and LaunchPop cast what the package creates to
  // these types and throw if the cast fails.
  GameUI::Launch::LaunchBinder::BindAll();
  const UISettings& settings = GameModule::UI()->Settings();
  // The enum's name is the key that the tips are looked up by, so the language has to be set by
  // now; a later change does not reload them.
  const std::string language = NkBase::EnumName(GameModule::Localization()->Language());
  _tipsSettings = LoadTips(settings.launchTips, language);
  for (const std::string& package : settings.launchPackages) UIPackage::Add(package);
}

void UILoadMgr::ShowForm() {
  if (!_launchForm) _launchForm = Object::Create<LaunchForm>();
  _launchForm->Show();
}

void UILoadMgr::SetProgress(std::string desc) {
  // Showing comes first because the window has no view to write to until it is first shown.
  ShowForm();
  _launchForm->SetDescription(std::move(desc));
}

void UILoadMgr::SetProgress(double progress, std::string desc) {
  ShowForm();
  _launchForm->SetProgress(progress, std::move(desc));
}

void UILoadMgr::ShowPop(std::string title, std::string content, Data::BtnStyleEnum style,
                        NkBase::Action<> confirm, NkBase::Action<> cancel) {
  if (!_launchPop) _launchPop = Object::Create<LaunchPop>();
  // Show has to precede SetContent, which writes to the view that the first Show creates. It also
  // brings back a pop-up that an earlier answer has hidden.
  _launchPop->Show();
  _launchPop->SetContent(std::move(title), std::move(content), style, std::move(confirm), std::move(cancel));
}

void UILoadMgr::HidePop() {
  if (_launchPop) _launchPop->Hide();
}

void UILoadMgr::HideAll() {
  if (_launchForm) _launchForm->Hide();
  if (_launchPop) _launchPop->Hide();
}

void UILoadMgr::TweenHide(NkBase::Action<> hideCallback) {
  // The pop-up goes at once, so no question is left over the window while its bar fills.
  if (_launchPop) _launchPop->Hide();
  if (_launchForm) _launchForm->TweenHide(std::move(hideCallback));
}

}  // namespace NkGame

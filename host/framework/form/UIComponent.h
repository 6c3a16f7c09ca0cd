#pragma once

#include <any>
#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/framework/FrameworkComponent.h"
#include "host/framework/form/UIFormEvents.h"

namespace NkHost {

struct UISettings {
  /// Paths in the built-in resources.
  std::string launchTips = "Launch/LaunchTips";
  std::vector<std::string> launchPackages = {"Launch/Launch"};
  /// The size that the UI is laid out for.
  Vector2 designSize{1920, 1080};
  /// Where the UI packages of forms are in the asset package, each in a JSON file of its name.
  std::string formFolder;
};

/// Sets up the UI toolkit's stage, names what the launch screens are made from, and opens forms.
class UIComponent final : public FrameworkComponent {
 public:
  explicit UIComponent(UISettings settings = {}) : m_Settings(std::move(settings)) {}

  const UISettings& Settings() const { return m_Settings; }

  /// Makes a new T, which is shown once its package has been loaded; `closeOther` then closes the forms that
  /// are open. Ends in an OpenUIFormSuccessEventArgs, or closes the form and ends in an
  /// OpenUIFormFailureEventArgs.
  template <std::derived_from<UIForm> T>
  Handle<T> OpenUIForm(bool closeOther = false, std::any userData = {}) {
    const Handle<T> form = Create<T>();
    StartRoutine(Open(form, closeOther, std::move(userData)));
    return form;
  }

 private:
  void OnCreate() override;

  NkBase::Task<> Open(Handle<UIForm> form, bool closeOther, std::any userData);
  void Show(UIForm& form, bool closeOther, const std::any& userData);

  UISettings m_Settings;
  std::vector<Handle<UIForm>> m_OpenForms;
};

}  // namespace NkHost

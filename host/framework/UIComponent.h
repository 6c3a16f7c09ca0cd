#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/engine/Geometry.h"
#include "host/framework/FrameworkComponent.h"

namespace NkHost {

struct UISettings {
  /// Paths in the built-in resources.
  std::string launchTips = "Launch/LaunchTips";
  std::vector<std::string> launchPackages = {"Launch/Launch"};
  /// The size that the UI is laid out for.
  Vector2 designSize{1920, 1080};
};

/// Sets up the UI toolkit's stage, and names what the launch screens are made from.
class UIComponent final : public FrameworkComponent {
 public:
  explicit UIComponent(UISettings settings = {}) : m_Settings(std::move(settings)) {}

  const UISettings& Settings() const { return m_Settings; }

 private:
  void OnCreate() override;

  UISettings m_Settings;
};

}  // namespace NkHost

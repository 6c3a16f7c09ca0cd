#pragma once

#include <any>
#include <string>
#include <utility>

#include "host/ui/Window.h"

namespace NkHost {

/// The item of a UI package that a form shows.
struct UIFormConfig {
  std::string packageName;
  std::string itemName;
};

/// A screen of the game logic, which UIComponent opens. Object::Destroy closes it.
class UIForm : public Window {
 public:
  const UIFormConfig& Config() const { return m_Config; }
  /// The short name of its class, unless it has named itself.
  const std::string& InstanceName() const { return Name(); }
  /// Empty until its package has been loaded.
  Handle<Panel> Content() const { return m_Content; }

 protected:
  explicit UIForm(UIFormConfig config) : m_Config(std::move(config)) {}

  /// Once it is showing, before the kit's OpenUI event.
  virtual void OnOpen(const std::any& /*userData*/) {}
  /// After that event, for opening the parts that the form is made of.
  virtual void OnOpenParts() {}

 private:
  friend class UIComponent;

  UIFormConfig m_Config;
  Handle<Panel> m_Content;
};

}  // namespace NkHost

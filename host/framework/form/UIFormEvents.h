#pragma once

#include <string>

#include "host/framework/GameEventArgs.h"
#include "host/framework/form/UIForm.h"

namespace NkHost {

struct OpenUIFormSuccessEventArgs final : GameEvent<OpenUIFormSuccessEventArgs> {
  void Clear() override {
    packageName.clear();
    form = nullptr;
  }

  std::string packageName;
  /// Dead when the form has been closed since.
  Handle<UIForm> form;
};

struct OpenUIFormFailureEventArgs final : GameEvent<OpenUIFormFailureEventArgs> {
  void Clear() override {
    packageName.clear();
    errorMessage.clear();
  }

  std::string packageName;
  std::string errorMessage;
};

}  // namespace NkHost

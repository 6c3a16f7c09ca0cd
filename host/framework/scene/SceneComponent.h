#pragma once

#include <string>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/scene/SceneEvents.h"

namespace NkHost {

enum class LoadSceneMode {
  Single,    ///< replaces every root object that does not survive scene loads
  Additive,  ///< joins what is there
};

/// Loads packaged scene templates as root objects.
class SceneComponent final : public FrameworkComponent {
 public:
  /// Ends, in a later frame, in a LoadSceneSuccessEventArgs or a LoadSceneFailureEventArgs. A failure leaves
  /// the scene as it was.
  void LoadScene(std::string sceneAssetName, LoadSceneMode mode);

 private:
  NkBase::Task<> Load(std::string sceneAssetName, LoadSceneMode mode);
};

}  // namespace NkHost

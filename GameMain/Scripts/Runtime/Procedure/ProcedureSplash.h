#pragma once

#include <string>
#include <string_view>

#include "host/engine/SceneTemplate.h"
#include "host/engine/SpriteRenderer.h"
#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Shows the logo of the player's region, with a fade and a slow zoom. Whatever goes wrong with that is a
/// warning, and the launch moves on.
class ProcedureSplash final : public NkHost::ProcedureBase {
 public:
  /// In seconds. The fade-in is part of the logo's time, and the fade-out follows it.
  static constexpr float LogoDuration = 2.0f;
  static constexpr float FadeInDuration = 0.5f;
  static constexpr float FadeOutDuration = 0.5f;
  static constexpr float DollyZoomAmount = 0.25f;
  static constexpr std::string_view SplashPrefabPath = "Splash/Splash";

 private:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool /*isShutdown*/) override { HideSplash(); }

  void ShowSplash();
  void UpdateSplashAnimation();
  float CalculateSplashAlpha() const;
  void HideSplash();
  void GiveUp(std::string_view warning);
  void Exit();

  std::string SplashSpritePath;
  float _elapsedTime = 0;
  bool _exited = false;
  /// Held only while the splash is being made, since its instance does not depend on it.
  NkHost::Handle<NkHost::SceneTemplate> _splashPrefab;
  NkHost::Handle<NkHost::SceneObject> _splashInstance;
  NkHost::Handle<NkHost::Sprite> _splashSprite;
  NkHost::Handle<NkHost::SpriteRenderer> _logoRenderer;
};

}  // namespace NkGame

/*
 * Shows a logo in front of the stage camera that fades in, grows slowly and fades out, and then
 * moves on to ProcedureLaunchLoad. ShowSplash builds it, OnUpdate animates it from _elapsedTime,
 * and HideSplash destroys it. The splash is optional: a missing piece or a standard exception is
 * logged as a warning, and GiveUp goes straight to Exit.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureSplash.h"

#include <algorithm>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLaunchLoad.h"
#include "host/engine/Engine.h"
#include "host/engine/SceneTemplate.h"
#include "host/framework/Log.h"
#include "host/ui/Stage.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/settings/SettingsUtils.h"

namespace NkGame {

using namespace NkHost;
using NkBase::Format;

void ProcedureSplash::OnEnter() {
  _elapsedTime = 0;
  _exited = false;
  try {
    ShowSplash();
  } catch (const std::exception& error) {
    GiveUp(Format("ShowSplash failed: {0}", error));
  }
}

void ProcedureSplash::OnUpdate(float elapseSeconds, float) {
  if (!_splashInstance) return Exit();
  _elapsedTime += elapseSeconds;
  try {
    UpdateSplashAnimation();
  } catch (const std::exception& error) {
    GiveUp(Format("UpdateSplashAnimation failed: {0}", error));
  }
  if (_elapsedTime >= LogoDuration + FadeOutDuration) Exit();
}

void ProcedureSplash::ShowSplash() {
  // Clears what an earlier showing may have left before the handles are filled again.
  HideSplash();
  const SystemLanguage language = GameModule::Localization()->Language();
  SplashSpritePath = NkPlatform::SettingsUtils::ConvertSystemLanToRegionCode(language) + "/Splash";

  _splashPrefab = Engine::Resources().Load<SceneTemplate>(SplashPrefabPath);
  if (!_splashPrefab) return GiveUp(Format("Splash prefab not found at Resources/{0}.", SplashPrefabPath));
  _splashSprite = Engine::Resources().Load<Sprite>(SplashSpritePath);
  if (!_splashSprite) return GiveUp(Format("Splash sprite not found at Resources/{0}.", SplashSpritePath));
  const Handle<SceneObject> camera = Stage::Camera();
  if (!camera) return GiveUp("StageCamera.main is null.");

  _splashInstance = _splashPrefab->Instantiate();
  Object::Destroy(std::exchange(_splashPrefab, nullptr));
  Transform& transform = *_splashInstance->GetTransform();
  const Handle<Transform> logo = transform.Find("SplashLogo");
  if (!logo) return GiveUp("SplashLogo child not found on splash prefab.");
  _logoRenderer = logo->Owner()->GetComponent<SpriteRenderer>();
  if (!_logoRenderer) return GiveUp("SplashLogo SpriteRenderer not found.");

  _logoRenderer->sprite = _splashSprite;
  // Starts invisible, so the logo does not flash at full strength before the first update sets its
  // alpha.
  _logoRenderer->color.a = 0;
  transform.SetParent(camera->GetTransform(), /*worldPositionStays=*/false);
  transform.local = {};
}

void ProcedureSplash::UpdateSplashAnimation() {
  // Grows evenly until LogoDuration and then holds its size during the fade-out. With a
  // DollyZoomAmount of 0.1, the scale is 1.05 halfway through and 1.1 at the end.
  const float scale = 1 + DollyZoomAmount * std::clamp(_elapsedTime / LogoDuration, 0.0f, 1.0f);
  _splashInstance->GetTransform()->local.scale = {scale, scale, scale};
  _logoRenderer->color.a = CalculateSplashAlpha();
}

// Takes the lower of a rising and a falling ramp. With a fade-in of 0.5, a logo time of 2 and a
// fade-out of 1, the alpha is 0.5 at 0.25 and again at 2.5, and the clamp holds it at 1 in
// between.
float ProcedureSplash::CalculateSplashAlpha() const {
  const float fadeIn = _elapsedTime / FadeInDuration;
  const float fadeOut = 1 - (_elapsedTime - LogoDuration) / FadeOutDuration;
  return std::clamp(std::min(fadeIn, fadeOut), 0.0f, 1.0f);
}

void ProcedureSplash::HideSplash() {
  Object::Destroy(std::exchange(_splashPrefab, nullptr));
  Object::Destroy(std::exchange(_splashInstance, nullptr));
  Object::Destroy(std::exchange(_splashSprite, nullptr));
  // The renderer belongs to the instance destroyed above, so its handle is only cleared.
  _logoRenderer = nullptr;
}

void ProcedureSplash::GiveUp(std::string_view warning) {
  Log::Warning(warning);
  Exit();
}

void ProcedureSplash::Exit() {
  // Exit can be reached twice in one update, through GiveUp and then the time check, and the state
  // must change only once.
  if (std::exchange(_exited, true)) return;
  HideSplash();
  ChangeState<ProcedureLaunchLoad>();
}

}  // namespace NkGame

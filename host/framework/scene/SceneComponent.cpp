#include "host/framework/scene/SceneComponent.h"

#include "host/engine/Engine.h"
#include "host/engine/SceneTemplate.h"
#include "host/framework/EventComponent.h"
#include "host/framework/resource/ResourceManager.h"

namespace NkHost {
namespace {

void DestroyCurrentScene() {
  for (const Handle<SceneObject>& root : Engine::Scene().Roots()) {
    if (root && !root->SurvivesSceneLoads()) Object::Destroy(root);
  }
}

}  // namespace

void SceneComponent::LoadScene(std::string sceneAssetName, LoadSceneMode mode) {
  StartRoutine(Load(std::move(sceneAssetName), mode));
}

NkBase::Task<> SceneComponent::Load(std::string sceneAssetName, LoadSceneMode mode) {
  try {
    const Handle<ResourceManager> resources = Find<ResourceManager>();
    const Handle<SceneTemplate> scene = co_await resources->LoadAssetAsync<SceneTemplate>(sceneAssetName);
    if (mode == LoadSceneMode::Single) DestroyCurrentScene();
    scene->Instantiate();
    resources->UnloadAsset(scene);

    auto success = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    success->sceneAssetName = sceneAssetName;
    Find<EventComponent>()->Fire(this, std::move(success));
  } catch (const std::exception& error) {
    auto failure = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    failure->sceneAssetName = sceneAssetName;
    failure->errorMessage = error.what();
    Find<EventComponent>()->Fire(this, std::move(failure));
  }
}

}  // namespace NkHost

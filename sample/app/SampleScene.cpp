/*
 * Assembles the scene in code from two objects, the game's entry and the framework. Most of the
 * work lies in the order of the components, since it decides which of them are already there when
 * another starts. The two helpers turn the audio group names and the global settings into the
 * forms that the sound and UI components take, and the caller's procedures are handed to the
 * component that runs them.
 */
#include "sample/app/SampleScene.h"

#include <utility>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionComponent.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureSetComponent.h"
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"
#include "GameMain/Scripts/Runtime/GameEntry.h"
#include "NkLibs/Utils/AudioUtils.h"
#include "host/engine/SceneObject.h"
#include "host/engine/input/EventSystem.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/EmptyComponents.h"
#include "host/framework/EventComponent.h"
#include "host/framework/SettingComponent.h"
#include "host/framework/entity/EntityComponent.h"
#include "host/framework/filesystem/FileSystemComponent.h"
#include "host/framework/form/UIComponent.h"
#include "host/framework/localization/LocalizationComponent.h"
#include "host/framework/network/NetworkComponent.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "host/framework/scene/SceneComponent.h"
#include "host/framework/sound/SoundComponent.h"
#include "host/framework/web/DownloadComponent.h"
#include "host/framework/web/WebRequestComponent.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/settings/SettingsUtils.h"

namespace NkSample {

using namespace NkHost;
using NkPlatform::SettingsUtils;

namespace {

std::vector<SoundComponent::GroupSettings> SoundGroups() {
  constexpr std::size_t AGENTS = 5;
  std::vector<SoundComponent::GroupSettings> groups = {{"Sound", AGENTS}};
  // Two names in cAudioGroups would make three groups with the fixed one, each with five agents of
  // its own, fifteen in all.
  for (const std::string& name : NkLibs::AudioUtils::cAudioGroups) groups.push_back({name, AGENTS});
  return groups;
}

UISettings UIComponentSettings() {
  const auto& settings = SettingsUtils::FrameworkGlobalSettings();
  // The casts are spelled out because a braced initialiser rejects a narrowing conversion.
  return {.designSize = {static_cast<float>(settings.UIWidth()), static_cast<float>(settings.UIHeight())},
          .formFolder = settings.UIResourceFolder()};
}

}  // namespace

void SampleScene::Build(ProcedureList procedures) {
  // First, so that the registry is filled and the kit's log is bound when the other components start.
  SceneObject::Create("GameEntry")->AddComponent<NkGame::GameEntry>();

  // Components start and update in this order, and are destroyed in the reverse.
  const Handle<SceneObject> framework = SceneObject::Create("Framework");
  // Starts before the other framework components and is destroyed after them. The helpers are
  // given as text, so a misspelt or renamed one still compiles.
  framework->AddComponent<BaseComponent>(
      BaseComponent::Settings{.logHelper = "LaunchLogHelper", .versionHelper = "LaunchVersionHelper"});
  framework->AddComponent<EventComponent>();
  framework->AddComponent<SettingComponent>();
  // Stands before ResourceComponent, so it has started when that one starts and is still there
  // when that one is destroyed.
  framework->AddComponent<ResourceManager>();
  // The name is assigned once the component exists, so the component's constructor cannot rely on
  // it.
  framework->AddComponent<NkPlatform::ResourceComponent>()->PackageName =
      SettingsUtils::FrameworkGlobalSettings().DefaultPkgName();
  framework->AddComponent<FileSystemComponent>();
  framework->AddComponent<ObjectPoolComponent>();
  framework->AddComponent<NetworkComponent>();
  framework->AddComponent<WebRequestComponent>();
  framework->AddComponent<DownloadComponent>();
  framework->AddComponent<NkGame::TimerComponent>();
  framework->AddComponent<FrameworkExtensions::Texture::TextureSetComponent>();
  framework->AddComponent<FrameworkExtensions::SpriteCollection::SpriteCollectionComponent>();

  framework->AddComponent<ConfigComponent>();
  framework->AddComponent<DataCenterComponent>();
  framework->AddComponent<DataNodeComponent>();
  framework->AddComponent<DataTableComponent>();
  framework->AddComponent<DebuggerComponent>();
  framework->AddComponent<FsmComponent>();
  framework->AddComponent<LogicComponent>();

  // Precedes LocalizationComponent, so it has started by the time that one does.
  framework->AddComponent<NkPlatform::CustomLocalizationComponent>();
  framework->AddComponent<LocalizationComponent>("XmlLocalizationHelper");
  framework->AddComponent<SoundComponent>(SoundGroups());
  framework->AddComponent<UIComponent>(UIComponentSettings());
  framework->AddComponent<EntityComponent>();
  framework->AddComponent<SceneComponent>();

  // Comes after the components above, so they have started before the procedures' component does,
  // and they outlast it at destruction. The list is moved in and must not be used afterwards.
  framework->AddComponent<ProcedureComponent>(std::move(procedures));

  // Updates after the procedures in each frame, and is the first of these components to be
  // destroyed.
  framework->AddComponent<EventSystem>();
}

}  // namespace NkSample

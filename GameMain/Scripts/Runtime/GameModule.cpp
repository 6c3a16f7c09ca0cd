/*
 * Gives the game one place to reach the framework's components by type. There are two layers: a
 * map that the lookup by type_index fills on demand, and one slot for each type, which the named
 * accessors read without searching. InitFrameWorkComponents fills the slots and has to run before
 * the accessors are of use. Shutdown empties the map alone. Both layers are shared by the whole
 * process and have no lock, so calls that change them must not overlap between threads.
 */
#include "GameMain/Scripts/Runtime/GameModule.h"

#include <unordered_map>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionComponent.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureSetComponent.h"
#include "GameMain/Scripts/Runtime/Extension/Timer/TimerComponent.h"
#include "foundation/TypeName.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/EmptyComponents.h"
#include "host/framework/EventComponent.h"
#include "host/framework/Log.h"
#include "host/framework/ProcedureComponent.h"
#include "host/framework/SettingComponent.h"
#include "host/framework/entity/EntityComponent.h"
#include "host/framework/filesystem/FileSystemComponent.h"
#include "host/framework/form/UIComponent.h"
#include "host/framework/network/NetworkComponent.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "host/framework/scene/SceneComponent.h"
#include "host/framework/sound/SoundComponent.h"
#include "host/framework/web/DownloadComponent.h"
#include "host/framework/web/WebRequestComponent.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/resource/ResourceComponent.h"

namespace NkGame {

using namespace NkHost;
using FrameworkExtensions::SpriteCollection::SpriteCollectionComponent;
using FrameworkExtensions::Texture::TextureSetComponent;
using NkPlatform::CustomLocalizationComponent;
using NkPlatform::ResourceComponent;

namespace {

// Keyed by the type asked for, so a component requested both as its base and as itself gets two
// entries.
std::unordered_map<std::type_index, Handle<FrameworkComponent>> s_Components;

/// The value of the property of type T.
template <class T>
Handle<T> s_Slot;

// Does the search for T once and keeps the handle, which spares the accessors a lookup on each
// call.
template <class T>
void Fill() {
  s_Slot<T> = GameModule::Get<T>();
}

}  // namespace

// This accessor and those below only read their slot. Until InitFrameWorkComponents has run they
// answer a default handle, and a component that turns up after it is not seen here before the
// slots are filled again.
Handle<BaseComponent> GameModule::Base() { return s_Slot<BaseComponent>; }
Handle<ConfigComponent> GameModule::Config() { return s_Slot<ConfigComponent>; }
Handle<DataNodeComponent> GameModule::DataNode() { return s_Slot<DataNodeComponent>; }
Handle<DataTableComponent> GameModule::DataTable() { return s_Slot<DataTableComponent>; }
Handle<DebuggerComponent> GameModule::Debugger() { return s_Slot<DebuggerComponent>; }
Handle<DownloadComponent> GameModule::Download() { return s_Slot<DownloadComponent>; }
Handle<EntityComponent> GameModule::Entity() { return s_Slot<EntityComponent>; }
Handle<EventComponent> GameModule::Event() { return s_Slot<EventComponent>; }
Handle<FileSystemComponent> GameModule::FileSystem() { return s_Slot<FileSystemComponent>; }
Handle<FsmComponent> GameModule::Fsm() { return s_Slot<FsmComponent>; }
// A slot belongs to one exact type, so the accessor and its Fill line must both name
// CustomLocalizationComponent. Its base class would be another slot, and this one would stay
// empty.
Handle<CustomLocalizationComponent> GameModule::Localization() { return s_Slot<CustomLocalizationComponent>; }
Handle<NetworkComponent> GameModule::Network() { return s_Slot<NetworkComponent>; }
Handle<ObjectPoolComponent> GameModule::ObjectPool() { return s_Slot<ObjectPoolComponent>; }
Handle<ProcedureComponent> GameModule::Procedure() { return s_Slot<ProcedureComponent>; }
Handle<ResourceComponent> GameModule::Resource() { return s_Slot<ResourceComponent>; }
Handle<SceneComponent> GameModule::Scene() { return s_Slot<SceneComponent>; }
Handle<SettingComponent> GameModule::Setting() { return s_Slot<SettingComponent>; }
Handle<SoundComponent> GameModule::Sound() { return s_Slot<SoundComponent>; }
Handle<UIComponent> GameModule::UI() { return s_Slot<UIComponent>; }
Handle<WebRequestComponent> GameModule::WebRequest() { return s_Slot<WebRequestComponent>; }
Handle<TimerComponent> GameModule::Timer() { return s_Slot<TimerComponent>; }
Handle<LogicComponent> GameModule::Logic() { return s_Slot<LogicComponent>; }
Handle<TextureSetComponent> GameModule::TextureSet() { return s_Slot<TextureSetComponent>; }
Handle<SpriteCollectionComponent> GameModule::SpriteCollection() { return s_Slot<SpriteCollectionComponent>; }
Handle<DataCenterComponent> GameModule::DataCenter() { return s_Slot<DataCenterComponent>; }

// Each accessor above needs its own line here; without it the code still compiles, but the
// accessor answers a default handle.
void GameModule::InitFrameWorkComponents() {
  Fill<BaseComponent>();
  Fill<ConfigComponent>();
  Fill<DataNodeComponent>();
  Fill<DataTableComponent>();
  Fill<DebuggerComponent>();
  Fill<DownloadComponent>();
  Fill<EntityComponent>();
  Fill<EventComponent>();
  Fill<FileSystemComponent>();
  Fill<FsmComponent>();
  Fill<CustomLocalizationComponent>();
  Fill<NetworkComponent>();
  Fill<ObjectPoolComponent>();
  Fill<ProcedureComponent>();
  Fill<ResourceComponent>();
  Fill<SceneComponent>();
  Fill<SettingComponent>();
  Fill<SoundComponent>();
  Fill<UIComponent>();
  Fill<WebRequestComponent>();
  Fill<TimerComponent>();
  Fill<LogicComponent>();
  Fill<TextureSetComponent>();
  Fill<SpriteCollectionComponent>();
  Fill<DataCenterComponent>();
}

// The next lookup of a type searches for its component anew. The slots are not touched and keep
// their handles until InitFrameWorkComponents runs again.
void GameModule::Shutdown() { s_Components.clear(); }

Handle<FrameworkComponent> GameModule::Get(std::type_index type) {
  // Uses find and not the subscript, which would add an empty entry for a type that has not been
  // looked up yet, and the next call would take that for the answer.
  if (const auto cached = s_Components.find(type); cached != s_Components.end()) return cached->second;
  const auto component = FrameworkComponent::Find(type);
  // The message names the type asked for, since the caller may be a template that is shared by
  // many types.
  Log::Assert(component != nullptr, NkBase::Format("{0} is null", NkBase::TypeName(type)));
  // Stores the handle and answers it in one step, so later calls for this type end at the cached
  // entry above until Shutdown.
  return s_Components[type] = component;
}

}  // namespace NkGame

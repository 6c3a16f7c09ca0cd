#pragma once

#include <typeindex>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/ModuleManager.h"

namespace NkHost {
class BaseComponent;
class ConfigComponent;
class DataCenterComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LogicComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
}  // namespace NkHost

namespace NkPlatform {
class CustomLocalizationComponent;
class ResourceComponent;
}  // namespace NkPlatform

namespace FrameworkExtensions::Texture {
class TextureSetComponent;
}

namespace FrameworkExtensions::SpriteCollection {
class SpriteCollectionComponent;
}

namespace NkGame {

class TimerComponent;

/// Where the game finds the framework's components, from the start of GameEntry on. The scene owns them; one
/// that it lacks is an empty handle. Include the header of the component that you use. Main thread only.
class GameModule final : public NkHost::ModuleManager<GameModule> {
  template <class T>
  using Handle = NkHost::Handle<T>;

 public:
  static Handle<NkHost::BaseComponent> Base();
  static Handle<NkHost::ConfigComponent> Config();
  static Handle<NkHost::DataNodeComponent> DataNode();
  static Handle<NkHost::DataTableComponent> DataTable();
  static Handle<NkHost::DebuggerComponent> Debugger();
  static Handle<NkHost::DownloadComponent> Download();
  static Handle<NkHost::EntityComponent> Entity();
  static Handle<NkHost::EventComponent> Event();
  static Handle<NkHost::FileSystemComponent> FileSystem();
  static Handle<NkHost::FsmComponent> Fsm();
  static Handle<NkPlatform::CustomLocalizationComponent> Localization();
  static Handle<NkHost::NetworkComponent> Network();
  static Handle<NkHost::ObjectPoolComponent> ObjectPool();
  static Handle<NkHost::ProcedureComponent> Procedure();
  static Handle<NkPlatform::ResourceComponent> Resource();
  static Handle<NkHost::SceneComponent> Scene();
  static Handle<NkHost::SettingComponent> Setting();
  static Handle<NkHost::SoundComponent> Sound();
  static Handle<NkHost::UIComponent> UI();
  static Handle<NkHost::WebRequestComponent> WebRequest();
  static Handle<TimerComponent> Timer();
  static Handle<NkHost::LogicComponent> Logic();
  static Handle<FrameworkExtensions::Texture::TextureSetComponent> TextureSet();
  static Handle<FrameworkExtensions::SpriteCollection::SpriteCollectionComponent> SpriteCollection();
  static Handle<NkHost::DataCenterComponent> DataCenter();

  /// The framework is asked once for each type. A type that the scene lacks is a fatal line that first time,
  /// and stays absent.
  template <std::derived_from<NkHost::FrameworkComponent> T>
  static Handle<T> Get() {
    return Get(typeid(T)).template As<T>();
  }

  /// Fills the properties through Get.
  static void InitFrameWorkComponents();
  static void InitCustomComponents() {}

  /// Empties the cache behind Get. The properties keep their values.
  void Shutdown() override;

 protected:
  void Init() override { InitFrameWorkComponents(); }

 private:
  static Handle<NkHost::FrameworkComponent> Get(std::type_index type);
};

}  // namespace NkGame

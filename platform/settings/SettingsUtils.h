#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/TypeName.h"
#include "host/engine/Engine.h"
#include "host/framework/Log.h"
#include "platform/settings/LauncherSettingsAsset.h"

namespace NkPlatform {

/// The launcher's settings, and the paths, region codes and servers that follow from them. Main thread only.
class SettingsUtils {
 public:
  static constexpr std::string_view GlobalSettingsPath = "Settings/LauncherSettings";

  /// Loaded on first use. While the asset is missing, every call logs that and gives an empty handle.
  static NkHost::Handle<LauncherSettingsAsset> GlobalSettings();

  /// The asset's records. These, and whatever reads them, throw InvalidOperationError while it is missing.
  static NkPlatform::FrameworkGlobalSettings& FrameworkGlobalSettings();
  static NkPlatform::HotUpdateGlobalSettings& HotUpdateGlobalSettings();
  static const NkPlatform::ResourcesArea& ResourcesArea();

  /// These change the loaded record, not the file.
  static void SetHotUpdateAssemblies(std::vector<std::string> assemblies);
  static void SetAOTMetaAssemblies(std::vector<std::string> assemblies);

  static std::string GetAppUpdateUrl();
  static std::string CompleteDownLoadPath();

  /// The content-delivery address of a file: base/area/version/platform/file. Empty parts are left out, and
  /// one that begins with a slash starts the path anew.
  static std::string GetResDownLoadPath(std::string_view fileName = {});

  /// The platform's folder on the content-delivery network. Throws NotSupportedError when it has none.
  static std::string GetPlatformName();

  /// The server that a channel uses. An empty name stands for the settings' current channel.
  static std::optional<ServerIpAndPort> FindServerIpAndPort(std::string_view channelName = {});
  /// Empty and 0 when there is no such server.
  static std::string GetServerIp(std::string_view channelName = {});
  static std::int32_t GetServerPort(std::string_view channelName = {});

  static std::string GetConfigAsset(std::string_view assetName);
  /// For the language of the framework's LocalizationComponent.
  static std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);

  /// Logs an error when there is no such built-in resource. Whatever that line says, nothing is created.
  template <class T>
  static NkHost::Handle<T> GetSingletonAssetsByResources(std::string_view assetsPath) {
    NkHost::Handle<T> asset = NkHost::Engine::Resources().Load<T>(assetsPath);
    if (!asset) {
      NkHost::Log::Error("Could not found {0} asset，so auto create:{1}.", NkBase::ShortTypeName(typeid(T)),
                         assetsPath);
    }
    return asset;
  }

  /// Sets lanCode to the language's region code.
  static void SetLauchLanguage(NkHost::SystemLanguage systemLanguage);
  /// "cn" for every language that has no region of its own.
  static std::string ConvertSystemLanToRegionCode(NkHost::SystemLanguage systemLanguage);

  /// The region whose launch texts are loaded next; "cn" at first.
  static std::string lanCode;

 private:
  static LauncherSettingsAsset& RequireGlobalSettings();

  static NkHost::Handle<LauncherSettingsAsset> m_EngineGlobalSettings;
};

}  // namespace NkPlatform

#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace NkPlatform {

/// How the downloaded game logic is found and loaded.
class HotUpdateGlobalSettings {
 public:
  bool Enable() const { return m_Enable; }
  void SetEnable(bool enable) { m_Enable = enable; }

  /// For the editor only.
  bool Gitee() const { return m_Gitee; }
  void SetGitee(bool gitee) { m_Gitee = gitee; }

  /// The file names of the game logic's assemblies, in load order.
  std::vector<std::string> HotUpdateAssemblies;
  /// The file names of the assemblies whose supplementary metadata is loaded first.
  std::vector<std::string> AOTMetaAssemblies;
  /// The assembly that holds the entry type.
  std::string LogicMainDllName = "GameMain.Runtime.dll";
  /// The extension of the text assets that carry the assemblies, and their folder under "Assets".
  std::string AssemblyTextAssetExtension = ".bytes";
  std::string AssemblyTextAssetPath = "GameMain/AssetsHotfix/Assembly";
  std::string RuntimeSettingsPath = "Settings/HotUpdateRuntimeSettings";

 private:
  bool m_Enable = false;
  bool m_Gitee = true;

  BOOST_DESCRIBE_CLASS(HotUpdateGlobalSettings, (),
                       (HotUpdateAssemblies, AOTMetaAssemblies, LogicMainDllName, AssemblyTextAssetExtension,
                        AssemblyTextAssetPath, RuntimeSettingsPath),
                       (), (m_Enable, m_Gitee))
};

}  // namespace NkPlatform

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/EnumNames.h"
#include "platform/settings/ServerChannelInfo.h"

namespace NkPlatform {

enum class AppStageEnum : std::int32_t { Debug = 1, Alpha, Beta, Rc, Release };
BOOST_DESCRIBE_ENUM(AppStageEnum, Debug, Alpha, Beta, Rc, Release)

class ResourcesArea {
 public:
  /// The first path segment under the content-delivery address.
  const std::string& ResAdminType() const { return m_ResAdminType; }

 private:
  std::string m_ResAdminType = "Default";

  BOOST_DESCRIBE_CLASS(ResourcesArea, (), (), (), (m_ResAdminType))
};

/// The settings of the framework and the launcher. The scene hands the framework those that it needs: the
/// package's name, the UI folder and the design resolution.
class FrameworkGlobalSettings {
 public:
  const std::string& ScriptAuthor() const { return m_ScriptAuthor; }
  const std::string& ScriptVersion() const { return m_ScriptVersion; }
  AppStageEnum AppStage() const { return m_AppStage; }
  const std::string& DefaultFont() const { return m_DefaultFont; }
  const NkPlatform::ResourcesArea& ResourcesArea() const { return m_ResourcesArea; }

  /// The name of the asset package.
  const std::string& DefaultPkgName() const { return m_DefaultPkgName; }
  const std::string& AtlasFolder() const { return m_AtlasFolder; }

  /// The version file's path in the asset package.
  const std::string& VersionFilePath() const { return m_VersionFilePath; }

  /// The server channel that is meant where none is named.
  const std::string& CurUseServerChannel() const { return m_CurUseServerChannel; }
  const std::vector<ServerChannelInfo>& ServerChannelInfos() const { return m_ServerChannelInfos; }
  bool ReadLocalConfigInEditor() const { return m_IsReadLocalConfigInEditor; }

  /// Both folder names end in a slash.
  const std::string& ConfigFolderName() const { return m_ConfigFolderName; }
  const std::string& TextDataFolderName() const { return m_TextDataFolderName; }

  /// The widths in bytes of a game-server frame's body length, command id and unique id.
  std::int32_t NetPacketLength() const { return m_NetPacketLength; }
  std::int32_t NetCmdIdLength() const { return m_NetCmdIdLength; }
  std::int32_t NetOrderLength() const { return m_NetOrderLength; }

  /// Of the game-server socket, in bytes.
  std::int32_t ReceiveBufferSize() const { return m_ReceiveBufferSize; }
  std::int32_t SendBufferSize() const { return m_SendBufferSize; }

  const std::string& UIResourceFolder() const { return m_UIResourceFolder; }

  /// The resolution that the UI is designed for.
  std::int32_t UIWidth() const { return m_UIWidth; }
  std::int32_t UIHeight() const { return m_UIHeight; }

  /// The design size of full-screen backgrounds, which the game logic fits itself.
  std::int32_t UIBgWidth() const { return m_UIBgWidth; }
  std::int32_t UIBgHeight() const { return m_UIBgHeight; }

  /// Whether the safe area extends under the display's cut-out on that side. The stage knows no cut-out, so
  /// these too are for the game logic.
  bool IgnoreNotchTop() const { return m_IgnoreNotchTop; }
  bool IgnoreNotchBottom() const { return m_IgnoreNotchBottom; }
  bool IgnoreNotchLeft() const { return m_IgnoreNotchLeft; }
  bool IgnoreNotchRight() const { return m_IgnoreNotchRight; }

  std::string CheckVersionUrl = "http://127.0.0.1/Resources/{0}Version.txt";
  std::string WindowsAppUrl = "http://127.0.0.1";
  std::string MacOSAppUrl = "http://127.0.0.1";
  std::string IOSAppUrl = "http://127.0.0.1";
  std::string AndroidAppUrl = "http://127.0.0.1";

 private:
  std::string m_ScriptAuthor = "Default";
  std::string m_ScriptVersion = "0.1";
  AppStageEnum m_AppStage = AppStageEnum::Debug;
  std::string m_DefaultFont = "Arial";
  NkPlatform::ResourcesArea m_ResourcesArea;
  std::string m_DefaultPkgName = "QEngine";
  std::string m_AtlasFolder = "Assets/GameResource/Atlas";
  std::string m_VersionFilePath = "Assets/GameResource/Version/Version.json";
  std::string m_CurUseServerChannel;
  std::vector<ServerChannelInfo> m_ServerChannelInfos;
  bool m_IsReadLocalConfigInEditor = true;
  std::string m_ConfigFolderName = "Assets/GameResource/Configs/";
  std::string m_TextDataFolderName = "Assets/GameResource/TextDatas/";
  std::int32_t m_NetPacketLength = 4;
  std::int32_t m_NetCmdIdLength = 4;
  std::int32_t m_NetOrderLength = 4;
  std::int32_t m_ReceiveBufferSize = 5'242'880;
  std::int32_t m_SendBufferSize = 5'242'880;
  std::string m_UIResourceFolder = "Assets/ArtResource/UI/";
  std::int32_t m_UIWidth = 1920;
  std::int32_t m_UIHeight = 1080;
  std::int32_t m_UIBgWidth = 1920;
  std::int32_t m_UIBgHeight = 1080;
  bool m_IgnoreNotchTop = false;
  bool m_IgnoreNotchBottom = false;
  bool m_IgnoreNotchLeft = false;
  bool m_IgnoreNotchRight = false;

  BOOST_DESCRIBE_CLASS(FrameworkGlobalSettings, (),
                       (CheckVersionUrl, WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl), (),
                       (m_ScriptAuthor, m_ScriptVersion, m_AppStage, m_DefaultFont, m_ResourcesArea,
                        m_DefaultPkgName, m_AtlasFolder, m_VersionFilePath, m_CurUseServerChannel,
                        m_ServerChannelInfos, m_IsReadLocalConfigInEditor, m_ConfigFolderName,
                        m_TextDataFolderName, m_NetPacketLength, m_NetCmdIdLength, m_NetOrderLength,
                        m_ReceiveBufferSize, m_SendBufferSize, m_UIResourceFolder, m_UIWidth, m_UIHeight,
                        m_UIBgWidth, m_UIBgHeight, m_IgnoreNotchTop, m_IgnoreNotchBottom, m_IgnoreNotchLeft,
                        m_IgnoreNotchRight))
};

}  // namespace NkPlatform

#include "NkLibs/NkConst.h"
#include "NkLibs/NkVersion.h"
#include "host/engine/Files.h"
#include "host/framework/localization/LocalizationComponent.h"
#include "host/ui/UIPackage.h"
#include "platform/localization/CustomLocalizationComponent.h"
#include "platform/settings/SettingsUtils.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace NkPlatform;
using NkLibs::NkConst;
using NkLibs::NkVersion;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Starts with no built-in resources at all.
class BareResourcesTest : public EngineTest {
 protected:
  BareResourcesTest() {
    app.resourcesPath = folder / "resources";
    Restart();
    ClearLog();
  }

  void Ship(const std::string& path, std::string_view text) const {
    ReplaceFile(app.resourcesPath / (path + ".json"), NkBase::AsBytes(text));
  }
};

class LauncherSettings : public BareResourcesTest {
 protected:
  void ShipFrameworkSettings(const std::string& members) const {
    Ship("Settings/LauncherSettings", R"({"m_FrameworkGlobalSettings": {)" + members + "}}");
  }
};

TEST_F(LauncherSettings, TakeDefaultsForWhatTheAssetLacksAndAreLoadedOnce) {
  ShipFrameworkSettings(R"("m_NetOrderLength": 8, "m_AppStage": "Beta", "m_IgnoreNotchTop": true,
                           "m_ConfigFolderName": null, "unknown": 1)");
  const auto& settings = SettingsUtils::FrameworkGlobalSettings();
  EXPECT_EQ(settings.NetOrderLength(), 8);
  EXPECT_EQ(settings.AppStage(), AppStageEnum::Beta);
  EXPECT_TRUE(settings.IgnoreNotchTop());
  EXPECT_EQ(settings.ReceiveBufferSize(), 5'242'880);
  EXPECT_EQ(SettingsUtils::GetConfigAsset("Items"), "Assets/GameResource/Configs/Items");
  EXPECT_FALSE(SettingsUtils::HotUpdateGlobalSettings().Enable());

  SettingsUtils::SetHotUpdateAssemblies({"Other.dll"});
  EXPECT_THAT(SettingsUtils::HotUpdateGlobalSettings().HotUpdateAssemblies, ElementsAre("Other.dll"));
}

TEST_F(LauncherSettings, ReportAMissingOrMalformedAssetAndTryAgain) {
  EXPECT_FALSE(SettingsUtils::GlobalSettings());
  EXPECT_THAT(
      LoggedErrors(),
      ElementsAre("Could not found LauncherSettingsAsset asset，so auto create:Settings/LauncherSettings."));
  EXPECT_THROW(SettingsUtils::ResourcesArea(), NkBase::InvalidOperationError);

  const std::pair<const char*, const char*> cases[] = {
      {R"("m_UIWidth": "wide")", "m_UIWidth"},
      {R"("m_UIWidth": 4294967296)", "m_UIWidth"},
      {R"("m_UIWidth": 18446744073709551615)", "m_UIWidth"},
      {R"("m_AppStage": "Gold")", "m_AppStage"},
      {R"("m_ServerChannelInfos": [{"ChannelName": 7}])", "m_ServerChannelInfos.ChannelName"},
      {"not JSON", "'LauncherSettings'"}};
  for (const auto& [members, culprit] : cases) {
    ShipFrameworkSettings(members);
    EXPECT_THAT(&SettingsUtils::GlobalSettings, ThrowsMessage<NkBase::FormatError>(HasSubstr(culprit)));
  }
  ShipFrameworkSettings("");
  EXPECT_TRUE(SettingsUtils::GlobalSettings());
}

TEST_F(LauncherSettings, JoinDownloadPaths) {
  ShipFrameworkSettings("");
  const std::string tail = "Default/" + std::string(NkVersion::Version) + "/Android";
  const struct {
    std::string base, file, path;
  } cases[] = {{"https://b.example", "", "https://b.example/" + tail},
               {"b/", "x.bundle", "b/" + tail + "/x.bundle"},
               {"b\\", "ui\\x", "b/" + tail + "/ui/x"},
               {"", "", tail},
               {"b", "/x", "/x"}};
  for (const auto& [base, file, path] : cases) {
    NkConst::CDN_URL = base;
    EXPECT_EQ(SettingsUtils::GetResDownLoadPath(file), path);
  }
}

TEST_F(LauncherSettings, NameFoldersByPlatformAndLanguage) {
  Engine::App().platform = RuntimePlatform::WindowsEditor;
  EXPECT_EQ(SettingsUtils::GetPlatformName(), "Android");
  Engine::App().platform = RuntimePlatform::Linux;
  EXPECT_THAT(&SettingsUtils::GetPlatformName,
              ThrowsMessage<NkBase::NotSupportedError>("Platform 'Linux' is not supported."));

  Add<LocalizationComponent>()->SetLanguage(SystemLanguage::Korean);
  EXPECT_EQ(SettingsUtils::GetDictionaryAsset("Menu", false),
            "Assets/GameMain/Localization/Korean/Dictionaries/Menu.xml");
  EXPECT_EQ(SettingsUtils::ConvertSystemLanToRegionCode(SystemLanguage::Russian), "cn");
  EXPECT_EQ(SettingsUtils::ConvertSystemLanToRegionCode(SystemLanguage::ChineseTraditional), "tw");
}

TEST_F(LauncherSettings, FindTheServerThatAChannelUses) {
  ShipFrameworkSettings(R"("m_CurUseServerChannel": "live", "m_ServerChannelInfos": [
      {"ChannelName": "test", "CurUseServerName": "gone", "ServerIpAndPorts": [{"ServerName": "b", "Port": 1}]},
      {"ChannelName": "live", "CurUseServerName": "gone"},
      {"ChannelName": "live", "CurUseServerName": "b", "ServerIpAndPorts": [
          {"ServerName": "a", "Port": 2}, {"ServerName": "b", "Ip": "127.0.0.3", "Port": 3}]}])");
  EXPECT_EQ(SettingsUtils::GetServerIp(), "127.0.0.3");
  EXPECT_EQ(SettingsUtils::GetServerPort("live"), 3);
  EXPECT_EQ(SettingsUtils::GetServerIp("test"), "");
  EXPECT_EQ(SettingsUtils::GetServerPort("Live"), 0);
}

using ShippedSettings = EngineTest;

TEST_F(ShippedSettings, NameAMainAssemblyThatIsDownloaded) {
  const auto& hotUpdate = SettingsUtils::HotUpdateGlobalSettings();
  EXPECT_THAT(hotUpdate.HotUpdateAssemblies, testing::Contains(hotUpdate.LogicMainDllName));
}

class LaunchTexts : public BareResourcesTest {
 protected:
  LaunchTexts() {
    Ship("cn/tblanguagelaunch", R"([{"key": 1, "text": "first"}, {"key": 1, "text": "second"},
                                    {"key": 2, "text": "{0} files, {1} MB"}])");
  }

  Handle<CustomLocalizationComponent> texts = Add<CustomLocalizationComponent>();
};

TEST_F(LaunchTexts, StartInChineseOnlyOnAChineseDevice) {
  using enum SystemLanguage;
  for (const auto& [device, initial] : {std::pair(ChineseSimplified, ChineseSimplified),
                                        {ChineseTraditional, ChineseTraditional},
                                        {Chinese, English},
                                        {Korean, English}}) {
    Object::Destroy(texts);
    Engine::App().systemLanguage = device;
    texts = Add<CustomLocalizationComponent>();
    EXPECT_EQ(texts->Language(), initial);
  }
}

TEST_F(LaunchTexts, ComeFromTheRegionThatWasSetBeforeTheLanguage) {
  Ship("jp/tblanguagelaunch", R"([{"key": 1, "text": "最初"}])");
  EXPECT_EQ(texts->GetString(1), "");
  std::vector<std::string> seen;
  texts->SwitchLDone.Add([&](SystemLanguage) { seen.push_back(texts->GetString(1)); });

  texts->SetLanguage(SystemLanguage::Japanese);
  SettingsUtils::SetLauchLanguage(SystemLanguage::Japanese);
  texts->SetLanguage(SystemLanguage::Japanese);
  EXPECT_THAT(seen, ElementsAre("first", "最初"));
  EXPECT_EQ(UIPackage::Branch(), "Japanese");
  EXPECT_EQ(texts->GetString(2), "");
  EXPECT_THAT(LoggedErrors(), ElementsAre("找不到key=1的本地化", "找不到key=2的本地化"));
}

TEST_F(LaunchTexts, AreFormattedOnlyWhenThereAreArguments) {
  texts->SetLanguage(SystemLanguage::English);
  EXPECT_EQ(texts->GetString(2, 3, 12.5), "3 files, 12.5 MB");
  EXPECT_EQ(texts->GetString(2), "{0} files, {1} MB");
  EXPECT_EQ(texts->GetString(2, "three"), "key=2,English有问题");
  EXPECT_THAT(LoggedErrors(), ElementsAre("key=2,English有问题"));
}

TEST_F(LaunchTexts, GiveWayToTheGameLogic) {
  texts->GetStringEvent.Add([](std::int32_t key, CustomLocalizationComponent::TextArgs args) {
    return std::to_string(key) + args[0].ToString();
  });
  EXPECT_EQ(texts->GetString(9, "!"), "9!");
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(LaunchTexts, AreEmptyAfterOneErrorWhenTheTableIsUnusable) {
  for (const char* table :
       {static_cast<const char*>(nullptr), "[", "{}", R"([{"key": 1, "text": "a"}, {"key": "b"}])",
        R"([{"key": 4294967297, "text": "a"}])", R"([{"key": 1e30, "text": "a"}])"}) {
    SettingsUtils::lanCode = "cn";
    texts->SetLanguage(SystemLanguage::Chinese);
    if (table) Ship("en/tblanguagelaunch", table);
    SettingsUtils::lanCode = "en";
    ClearLog();
    texts->SetLanguage(SystemLanguage::English);
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("en/tblanguagelaunch")));
    EXPECT_EQ(texts->GetString(1), "");
  }
}

}  // namespace
}  // namespace NkTest

#include "host/engine/Files.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/form/UIComponent.h"
#include "host/packages/PackageSystem.h"
#include "host/ui/Stage.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "sample/device/SimulatedDevice.h"
#include "tests/support/GameTest.h"

namespace NkTest {
namespace {

using NkGame::GameModule;
using SampleSceneTest = GameTest;

TEST_F(SampleSceneTest, FillsEverySlotOfTheRegistry) {
  StartGame();
  const auto expectFilled = [](const auto&... slots) {
    static_assert(sizeof...(slots) == 25);
    EXPECT_THAT((std::vector<bool>{static_cast<bool>(slots)...}), testing::Each(true));
  };
  expectFilled(GameModule::Base(), GameModule::Config(), GameModule::DataNode(), GameModule::DataTable(),
               GameModule::Debugger(), GameModule::Download(), GameModule::Entity(), GameModule::Event(),
               GameModule::FileSystem(), GameModule::Fsm(), GameModule::Localization(), GameModule::Network(),
               GameModule::ObjectPool(), GameModule::Procedure(), GameModule::Resource(), GameModule::Scene(),
               GameModule::Setting(), GameModule::Sound(), GameModule::UI(), GameModule::WebRequest(),
               GameModule::Timer(), GameModule::Logic(), GameModule::TextureSet(),
               GameModule::SpriteCollection(), GameModule::DataCenter());
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(SampleSceneTest, HandsTheFrameworkItsSettings) {
  constexpr std::string_view SETTINGS = R"({"m_FrameworkGlobalSettings": {
      "m_DefaultPkgName": "Other", "m_UIResourceFolder": "Assets/Forms/", "m_UIWidth": 720, "m_UIHeight": 1280}})";
  NkHost::ReplaceFile(UseOwnResources() / "Settings/LauncherSettings.json", NkBase::AsBytes(SETTINGS));
  StartGame();
  EXPECT_TRUE(NkHost::PackageSystem::Find("Other"));
  EXPECT_EQ(GameModule::UI()->Settings().formFolder, "Assets/Forms/");
  NkHost::Stage::Instance().SetScreenSize({360, 640});
  EXPECT_FLOAT_EQ(NkHost::Stage::Instance().Scale(), 0.5f);
}

TEST_F(SampleSceneTest, TheFrameworkQuitsThroughThePublishersSdk) {
  const NkSample::SimulatedDevice device({.channel = "pellOversea"});
  StartGame();
  Rv3::SDK::PlatformLoginManager::Instance().Initialize(nullptr);
  GameModule::Base()->Shutdown();
  EXPECT_TRUE(device.WasKilled());
}

}  // namespace
}  // namespace NkTest

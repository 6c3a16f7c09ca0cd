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

}  // namespace
}  // namespace NkTest

/*
 * Tests the awaitable wrappers for forms, entities, scenes and assets against a few small
 * installed assets. The fixture's helpers start a wrapper and return its task; Await gives the
 * task's result or throws its fault, and FaultOf turns that fault into text to match. Many checks
 * concern what a failure leaves behind: what was open stays open, and keys and assets are free
 * again.
 */
#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "NkLibs/Core.h"
#include "host/engine/SceneTemplate.h"
#include "host/engine/TextAsset.h"
#include "host/framework/FrameworkError.h"
#include "tests/support/AssetTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using FrameworkExtensions::Await::AwaitableExtensions;
using NkBase::Task;
using NkBase::ToBytes;
using NkGame::GameModule;
using testing::ElementsAre;
using testing::HasSubstr;

// What the forms and the event listener report, in order. Nothing here clears it, so a check of
// the whole list holds only for the first form opened in the process.
std::vector<std::string> s_Calls;

// The two names lead to the installed Shop.json and to the item Main in it.
struct ShopForm : UIForm {
  ShopForm() : UIForm({"Shop", "Main"}) {}
  void OnOpen(const std::any& userData) override {
    s_Calls.emplace_back(std::any_cast<const char*>(userData));
  }
  void OnOpenParts() override { s_Calls.emplace_back("parts"); }
};

// Its package is installed but has no such item, so opening fails with the package already found.
struct FormWithoutItem : UIForm {
  FormWithoutItem() : UIForm({"Shop", "None"}) {}
};

// Fails one stage earlier than FormWithoutItem, as there is no None.json.
struct FormWithoutPackage : UIForm {
  FormWithoutPackage() : UIForm({"None", "Main"}) {}
};

struct Monster : EntityLogic {
  // The cast throws unless the user data is an int, which a test uses to make showing an entity
  // fail.
  void OnShow(const std::any& userData) override { health = std::any_cast<int>(userData); }
  int health = 0;
};

class AwaitAssetTest : public AssetTest {
 protected:
  AwaitAssetTest() {
    InstallAssets(
        {{"Assets/a.txt", ToBytes("a")},
         {"Assets/b.txt", ToBytes("b")},
         {"Assets/Orc.prefab", ToBytes(R"({"name": "Orc"})")},
         {"Assets/Town.scene", ToBytes(R"({"name": "Town"})")},
         {"Assets/Cave.scene", ToBytes(R"({"name": "Cave"})")},
         {"Assets/ArtResource/UI/Shop.json",
          ToBytes(R"({"name": "Shop", "id": "s", "items": {"Main": {"id": "m", "children": []}}})")}});
    AwaitableExtensions::SubscribeEvent();
  }

  /// The message of the FrameworkError that the task faults with.
  template <class T>
  std::string FaultOf(const Task<T>& task) {
    // Another kind of exception passes through and fails the test. The text for success resembles
    // none of the expected messages, so a missing fault fails the match.
    try {
      Await(task);
    } catch (const FrameworkError& error) {
      return error.what();
    }
    return "no fault";
  }

  template <class T>
  static auto Open(bool closeOther = false) {
    // The literal arrives as a const char*, the type that ShopForm casts its user data to.
    return AwaitableExtensions::OpenUIFormAsync<T>(*GameModule::UI(), closeOther, "opened");
  }

  static auto Show(int id, const std::string& asset = "Assets/Orc.prefab", const std::any& userData = 30) {
    return AwaitableExtensions::ShowEntityAsync<Monster>(*GameModule::Entity(), id, asset, "Monsters", 0,
                                                         userData);
  }

  static Task<bool> LoadScene(const std::string& name, LoadSceneMode mode) {
    return AwaitableExtensions::LoadSceneAsync(*GameModule::Scene(), "Assets/" + name + ".scene", mode);
  }

  static auto LoadText(const std::string& name) {
    return AwaitableExtensions::LoadAssetAsync<TextAsset>(*GameModule::Resource(), name);
  }

  static auto LoadTexts(std::optional<std::vector<std::string>> names) {
    return AwaitableExtensions::LoadAssetsAsync<TextAsset>(*GameModule::Resource(), std::move(names));
  }

  static Task<> LoadSceneTwice() {
    for (int i = 0; i < 2; ++i) {
      // The second turn asks for the same scene from code that the first load has just resumed. A
      // wrapper that released its key only after resuming would still find it taken.
      const Task<bool> load = LoadScene("Town", LoadSceneMode::Single);
      co_await load;
    }
  }

  /// Tries one form of the wrapper, and then the other under the same id.
  static Task<Handle<Monster>> ShowAfterAFailure() {
    const auto missing = AwaitableExtensions::ShowEntityAsync(
        *GameModule::Entity(), 1, &EntityLogicOf<Monster>, "Assets/None.prefab", "Monsters");
    try {
      co_await missing;
    } catch (const FrameworkError&) {
    }
    // Runs while the failure is being handled, so id 1 has to be free by the time the awaiting
    // code hears of the fault.
    const auto retry = Show(1);
    co_return co_await retry;
  }
};

TEST_F(AwaitAssetTest, OpensAFormAndEmitsOpenUI) {
  NkLibs::Core::Event().AddListener(NkLibs::ENkEventId::OpenUI,
                                    [](const std::string& name) { s_Calls.push_back(name); });
  const Handle<ShopForm> first = Await(Open<ShopForm>());
  EXPECT_TRUE(first->IsShowing());
  // The user data shows that OnOpen comes first, then the event with the name of the form's type,
  // and OnOpenParts last.
  EXPECT_THAT(s_Calls, ElementsAre("opened", "ShopForm", "parts"));

  // The same form may open again beside the first, because the earlier request is complete.
  const Handle<ShopForm> second = Await(Open<ShopForm>());
  // Both failures ask to close the other forms, yet the two open ones must survive: they are
  // closed only for a form that does open.
  EXPECT_THAT(FaultOf(Open<FormWithoutItem>(true)), HasSubstr("Shop/None"));
  EXPECT_THAT(FaultOf(Open<FormWithoutPackage>(true)), HasSubstr("None.json"));
  EXPECT_TRUE(first && second);

  const auto third = Open<ShopForm>(true);
  EXPECT_TRUE(Await(third)->IsShowing());
  EXPECT_FALSE(first || second);

  // Not awaited, so the request still holds its key when the next line asks for the same form.
  const auto pending = Open<ShopForm>();
  EXPECT_THROW(Open<ShopForm>().Forget(), NkBase::DuplicateKeyError);
}

TEST_F(AwaitAssetTest, ShowsEntitiesThroughBothWrappers) {
  const auto entity = AwaitableExtensions::ShowEntityAsync(*GameModule::Entity(), 1, &EntityLogicOf<Monster>,
                                                           "Assets/Orc.prefab", "Monsters", 0, 10);
  const auto logic = Show(2);
  // Id 2 is pending in this same wrapper, which gives a duplicate key. Id 1 is pending through the
  // other wrapper, and the refusal is a FrameworkError instead.
  EXPECT_THROW(Show(2).Forget(), NkBase::DuplicateKeyError);
  EXPECT_THROW(Show(1).Forget(), FrameworkError);
  // 30 is the default user data of Show; the entity from the other wrapper was given 10.
  EXPECT_EQ(Await(logic)->health, 30);
  EXPECT_EQ(Await(entity)->Id(), 1);
  EXPECT_EQ(entity.Result()->Logic().As<Monster>()->health, 10);

  // Frees id 1 for the failures below.
  Object::Destroy(entity.Result()->Owner());
  EXPECT_THAT(FaultOf(Show(1, "Assets/Orc.prefab", "not a number")), HasSubstr("cast"));
  // An entity whose OnShow threw must not stay registered, or the next line would fail over the id
  // and not over the asset.
  EXPECT_FALSE(GameModule::Entity()->GetEntity(1));
  EXPECT_THAT(FaultOf(Show(1, "Assets/None.prefab")), HasSubstr("None.prefab"));
}

TEST_F(AwaitAssetTest, ASingleSceneReplacesTheOthersUnlessItFails) {
  EXPECT_TRUE(Await(LoadScene("Town", LoadSceneMode::Single)));
  EXPECT_TRUE(Await(LoadScene("Cave", LoadSceneMode::Additive)));
  // A single load that fails must not have unloaded anything: both scenes are still there
  // afterwards.
  EXPECT_THAT(FaultOf(LoadScene("None", LoadSceneMode::Single)), HasSubstr("None.scene"));
  EXPECT_TRUE(Engine::Scene().Find("Town") && Engine::Scene().Find("Cave"));
  // Cave is open already, and loading it again still succeeds. Only Town is gone for good.
  EXPECT_TRUE(Await(LoadScene("Cave", LoadSceneMode::Single)));
  EXPECT_FALSE(Engine::Scene().Find("Town"));
  EXPECT_TRUE(Engine::Scene().Find("Cave"));
}

TEST_F(AwaitAssetTest, ResumedCodeMayAskForTheSameKeyAgain) {
  EXPECT_NO_THROW(Await(LoadSceneTwice()));
  // A health of 30 can only come from the retry, as the first attempt passes no user data.
  EXPECT_EQ(Await(ShowAfterAFailure())->health, 30);
}

TEST_F(AwaitAssetTest, LoadsAnAssetOrFaults) {
  EXPECT_EQ(Await(LoadText("Assets/a.txt"))->Text(), "a");
  // The asset exists but has another type, and the message names both the type asked for and the
  // one found.
  EXPECT_EQ(FaultOf(LoadText("Assets/Orc.prefab")),
            "Load asset failure load type is NkHost::TextAsset but asset type is NkHost::SceneTemplate.");
  EXPECT_THAT(FaultOf(LoadText("Assets/none.txt")), HasSubstr("none.txt"));
  EXPECT_EQ(FaultOf(LoadText("")), "Asset name is invalid.");
}

TEST_F(AwaitAssetTest, TheCallbackFormLogsWhatGoesWrong) {
  // Errors logged earlier must not satisfy the check at the end.
  ClearLog();
  std::vector<std::string> texts;
  // The callback uses the asset without a check, so it must not run for the missing one; that
  // failure shows only in the log.
  for (const char* name : {"Assets/none.txt", "Assets/b.txt"}) {
    AwaitableExtensions::LoadAssetAsync<TextAsset>(
        *GameModule::Resource(), name,
        [&](const Handle<TextAsset>& asset) { texts.push_back(asset->Text()); });
  }
  ASSERT_TRUE(StepUntil([&] { return !texts.empty(); }));
  EXPECT_THAT(texts, ElementsAre("b"));
  EXPECT_THAT(LoggedErrors(), testing::Contains(HasSubstr("none.txt")));
}

TEST_F(AwaitAssetTest, SeveralAssetsComeInNameOrderOrNotAtAll) {
  // No list at all gives no list back, which is not a fault.
  EXPECT_EQ(Await(LoadTexts(std::nullopt)), std::nullopt);
  // A name that is listed twice is delivered twice, each in its own place: b, a, b.
  const auto assets = Await(LoadTexts({{"Assets/b.txt", "Assets/a.txt", "Assets/b.txt"}})).value();
  EXPECT_EQ(assets.at(0)->Text() + assets.at(1)->Text() + assets.at(2)->Text(), "bab");

  // The empty name faults first, but comes later in the list.
  EXPECT_THAT(FaultOf(LoadTexts({{"Assets/none.txt", "", "Assets/a.txt"}})), HasSubstr("none.txt"));
  // The failed batch had asked for a.txt too. One unload drops the asset only if that batch has
  // given up its own hold.
  GameModule::Resource()->UnloadAsset(assets[1]);
  EXPECT_FALSE(assets[1]) << "the failed load still holds it";
}

}  // namespace
}  // namespace NkTest

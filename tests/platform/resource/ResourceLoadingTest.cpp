/*
 * Installs a package of four assets and checks how ResourceComponent loads, shares, instantiates
 * and gives them back. Load notes the outcome of a callback load in `answers`, while the other
 * forms are awaited and throw on failure. Each successful load holds the asset until a matching
 * UnloadAsset, and a refused one holds nothing, so the tests count loads against unloads. The last
 * test switches the usage tracker on and compares its records with the loads made meanwhile.
 */
#include "host/engine/SceneTemplate.h"
#include "host/engine/TextAsset.h"
#include "host/framework/FrameworkError.h"
#include "host/packages/FrameBudget.h"
#include "host/packages/PackageSystem.h"
#include "platform/resource/BundleUsageTrackerService.h"
#include "tests/support/AssetTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;
using NkBase::ToBytes;
using NkPlatform::BundleUsageTrackerService;

constexpr const char *HELLO = "Assets/Text/Hello.txt", *LARGE = "Assets/Large/Large.bytes",
                     *HERO = "Assets/Units/Hero.prefab", *BROKEN = "Assets/Units/Broken.png";

class ResourceLoading : public AssetTest {
 protected:
  void SetUp() override {
    // The folders form a chain: Units need Text and Text needs Large, so the hero takes three
    // bundles.
    publisher.options.dependencies = {{"Assets/Units", "Assets/Text"}, {"Assets/Text", "Assets/Large"}};
    InstallAssets({{HELLO, ToBytes("hello")},
                   {LARGE, NkBase::Bytes(1 << 20, 7)},
                   {HERO, ToBytes(R"({"name": "Hero"})")},
                   {BROKEN, ToBytes("no picture")}});
    resource = NkGame::GameModule::Resource();
    // Drops what the installation logged, so that LoggedErrors shows only what the test itself
    // caused.
    ClearLog();
  }

  /// Notes the outcome in `answers`.
  void Load(const std::string& name) {
    // The user data comes back as a std::any that must hold a std::string, as passed in below;
    // any_cast throws for another type.
    const auto success = [this](const std::string& loaded, Handle<Object>, float, const std::any& userData) {
      answers.push_back(loaded + " " + std::any_cast<std::string>(userData));
    };
    const auto failure = [this](const std::string& failed, LoadResourceStatus status,
                                const std::string& error, const std::any&) {
      EXPECT_THAT(error, HasSubstr(failed));
      answers.push_back(failed + " " + NkBase::EnumName(status));
    };
    // The asset is asked for as a TextAsset, so a prefab or a broken picture ends in the failure
    // callback.
    resource->LoadAssetAsync(name, typeid(TextAsset), {success, failure}, std::string("loaded"));
  }

  Handle<NkPlatform::ResourceComponent> resource;
  std::vector<std::string> answers;
};

TEST_F(ResourceLoading, AnswersInALaterFrameAndInRequestOrder) {
  // HELLO is loaded beforehand, yet its answer below still comes third: a finished asset does not
  // overtake earlier requests.
  Await(resource->LoadAssetAsync<TextAsset>(HELLO));
  FrameBudget::Set(0ms);  // the large bundle now takes several frames to open
  // Five requests give four answers, because the empty name is only logged and calls neither
  // callback.
  for (const char* name : {LARGE, "Assets/None.txt", "", HELLO, BROKEN}) Load(name);
  Step(2);
  EXPECT_THAT(answers, IsEmpty());

  // Each pass waits for at least one new answer and allows at most two, so the answers must be
  // spread over several waits and cannot all arrive together.
  for (std::size_t before = 0; answers.size() < 4; before = answers.size()) {
    ASSERT_TRUE(StepUntil([&] { return answers.size() > before; }));
    EXPECT_LE(answers.size(), before + 2) << "a spent budget starts no further load";
  }
  EXPECT_THAT(answers, ElementsAre("Assets/Large/Large.bytes loaded", "Assets/None.txt NotExist",
                                   "Assets/Text/Hello.txt loaded", "Assets/Units/Broken.png AssetError"));
  EXPECT_THAT(LoggedErrors(), ElementsAre("Asset name is invalid."));
}

TEST_F(ResourceLoading, SharesAnAssetUntilItsLastLoadIsGivenBack) {
  // These three and the awaited load below make four holds on one object. The request for another
  // type that fails afterwards adds none.
  const auto first = resource->LoadAssetAsync<TextAsset>(HELLO);
  const auto second = resource->LoadAssetTaskAsync<TextAsset>(HELLO);
  const auto third = resource->LoadAssetAsync<TextAsset>(HELLO);
  const Handle<TextAsset> asset = Await(resource->LoadAssetAsync<TextAsset>(HELLO));
  EXPECT_EQ(asset->Text(), "hello");
  EXPECT_TRUE(first.Result() == asset && second.Result() == asset && third.Result() == asset);
  EXPECT_THROW(Await(resource->LoadAssetAsync<SceneTemplate>(HELLO)), FrameworkError);

  // Four unloads match the four loads. They give the asset as a handle, as two kinds of handle
  // inside a std::any, and last by its name. The handle stays valid after the third and turns
  // false with the fourth.
  resource->UnloadAsset(asset);
  resource->UnloadAsset(std::any(Handle<Object>(asset)));
  resource->UnloadAsset(std::any(asset));
  EXPECT_TRUE(asset);
  resource->UnloadAsset(HELLO);
  EXPECT_FALSE(asset);

  // A handle that is already dead, a value that is no handle and an empty path are logged and do
  // not throw.
  resource->UnloadAsset(asset);
  resource->UnloadAsset(std::any(42));
  resource->UnloadAsset("");
  EXPECT_THAT(LoggedErrors(),
              ElementsAre("Asset is invalid.", "Asset is invalid.", "Asset path is invalid."));
  EXPECT_EQ(Await(resource->LoadAssetAsync<TextAsset>(HELLO))->Text(), "hello");
}

TEST_F(ResourceLoading, BothFormsRefuseAnAssetOfAnotherTypeAndGiveItBack) {
  const Handle<SceneTemplate> hero = Await(resource->LoadAssetAsync<SceneTemplate>(HERO));
  Load(HERO);
  EXPECT_THROW(Await(resource->LoadAssetAsync<TextAsset>(HERO)), FrameworkError);
  EXPECT_THAT(answers, ElementsAre("Assets/Units/Hero.prefab AssetError"));

  // A single unload releases the hero, so neither the callback form nor the awaited form kept a
  // hold when it refused the type.
  resource->UnloadAsset(hero);
  EXPECT_FALSE(hero) << "a refused load still holds it";
}

TEST_F(ResourceLoading, ReadsRawFiles) {
  EXPECT_EQ(resource->LoadRawFileSync(BROKEN), ToBytes("no picture"));
  NkBase::Bytes received;
  // `received` is filled by reference from the callback, so it may be read only once the await has
  // returned.
  Await(resource->LoadRawFileAsync(LARGE, [&](const NkBase::Bytes& bytes) { received = bytes; }));
  EXPECT_EQ(received, NkBase::Bytes(1 << 20, 7));
  // The path would resolve to an existing asset, but locations are not normalised, so it is
  // refused.
  EXPECT_THROW(resource->LoadRawFileSync("Assets/../Assets/Text/Hello.txt"), FrameworkError);
}

TEST_F(ResourceLoading, PlacesInstances) {
  const Handle<Transform> parent = SceneObject::Create("Parent")->GetTransform();
  // With the last argument false the position counts from the parent, so x is 10 + 1 = 11. With
  // true it is a world position and x stays 1.
  parent->local.position = {10, 0, 0};

  const auto local = Await(resource->InstantiateAsync(HERO, {1, 2, 3}, {}, parent, false));
  const auto world = resource->InstantiateSync(HERO, {1, 2, 3}, {}, parent, true);
  EXPECT_EQ(local->GetTransform()->World().position, (Vector3{11, 2, 3}));
  EXPECT_EQ(world->GetTransform()->World().position, (Vector3{1, 2, 3}));
  // Without a parent the instance goes below the object that owns the component.
  EXPECT_EQ(resource->InstantiateSync(HERO)->GetTransform()->Parent(), resource->Owner()->GetTransform());
  EXPECT_THROW(resource->InstantiateSync(HELLO), FrameworkError);
}

TEST_F(ResourceLoading, LoadsFromTheDefaultPackage) {
  // No package of that name exists yet, so the call logs an error and loading goes on from the
  // previous default.
  resource->SetDefaultPackage("Extra");
  EXPECT_THAT(LoggedErrors(), ElementsAre("Package 'Extra' is not exist."));
  EXPECT_EQ(resource->LoadRawFileSync(HELLO), ToBytes("hello"));

  // The package now exists but was never initialised, so it becomes the default and its loads
  // answer NotReady.
  const auto extra = PackageSystem::Create("Extra");
  resource->SetDefaultPackage("Extra");
  Load(HELLO);
  Step();
  EXPECT_THAT(answers, ElementsAre("Assets/Text/Hello.txt NotReady"));
  EXPECT_EQ(PackageSystem::Default(), extra);
  EXPECT_TRUE(resource->CheckLocationValid(HELLO)) << "the package operations stay with PackageName";
}

TEST_F(ResourceLoading, ReportsLoadsWhileTrackingIsOn) {
  // Nothing is being tracked yet, so this load leaves no tracker behind.
  resource->LoadRawFileSync(HELLO);
  EXPECT_EQ(BundleUsageTrackerService::Tracker(), nullptr);

  BundleUsageTrackerService::StartTracking("Battle", false);
  // One load gives three records, one for each bundle that the hero needs.
  const auto hero = Await(resource->LoadAssetAsync<SceneTemplate>(HERO));
  // An empty step name stands for "Default", where the raw loads are then recorded.
  BundleUsageTrackerService::BeginStep("");
  resource->LoadRawFileSync(LARGE);
  Await(resource->LoadRawFileAsync(LARGE));
  BundleUsageTrackerService::StopTracking();
  // Made after StopTracking, so it must not appear among the "Default" records. The tracker itself
  // can still be read.
  resource->LoadRawFileSync(LARGE);

  const auto& tracker = *BundleUsageTrackerService::Tracker();
  // The fields are step, package, asset, bundle, type, kind of load, instance id and time; the
  // time is not compared.
  const auto heroIn = [&](const char* bundle) {
    return FieldsAre("Battle", "QEngine", HERO, bundle, "NkHost::SceneTemplate", "AssetAsync",
                     hero->InstanceId(), _);
  };
  const auto raw = [](const char* kind) {
    return FieldsAre("Default", "QEngine", LARGE, "Assets_Large", "", kind, 0, _);
  };
  EXPECT_THAT(tracker.GetStepSnapshot("Battle").Records,
              ElementsAre(heroIn("Assets_Large"), heroIn("Assets_Text"), heroIn("Assets_Units")));
  EXPECT_THAT(tracker.GetStepSnapshot("Default").Records,
              ElementsAre(raw("RawFileSync"), raw("RawFileAsync")));
  // The asset's own bundle comes first here, then those it depends on, whereas the records above
  // are in order of bundle name.
  EXPECT_THAT(BundleUsageTrackerService::GetBundleNamesByAssetName("QEngine", HERO),
              ElementsAre("Assets_Units", "Assets_Large", "Assets_Text"));
}

}  // namespace
}  // namespace NkTest

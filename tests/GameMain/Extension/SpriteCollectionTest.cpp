/*
 * Checks how images get their sprites from a collection asset, in the plain and in the awaited
 * form. A request becomes a WaitSetImage record, and requests for the same collection share one
 * item in the pool named SpriteCollection, each counting as one spawn. Stepping simulated time
 * lets scans drop requests whose image no longer shows the sprite, and an item without users is
 * then released with its textures. The last tests cover what a published collection may list and
 * how a record derives a sprite's name.
 */
#include <string>

#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SetSpriteExtensions.h"
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionComponent.h"
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/SpriteCollectionItemObject.h"
#include "GameMain/Scripts/Runtime/Extension/SpriteCollection/WaitSetImage.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "host/packages/PackageError.h"
#include "tests/support/AssetTest.h"
#include "tests/support/TestImages.h"

namespace NkTest {
namespace {

using namespace FrameworkExtensions::SpriteCollection;
using namespace NkHost;
using NkBase::ToBytes;
using NkGame::GameModule;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string COLLECTIONS = "Assets/GameMain/ArtRaw/AtlasCollection/";
const std::string SPRITES = "Assets/GameMain/ArtRaw/UIRaw/";

// Counts the requests that are still held, whether they wait for a load or track a sprite on show.
std::size_t Records() { return ReferencePool::InUseCount(typeid(WaitSetImage)); }

/// The parameter says whether the awaited form is used.
class SpriteCollections : public AssetTest, public testing::WithParamInterface<bool> {
 protected:
  SpriteCollections() {
    // Shop.asset mixes a Windows line end, a blank line and a last line without an end, so the
    // reader of the list has to cope with all three.
    InstallAssets(
        {{SPRITES + "Shop/flag.png", FLAG.file},
         {SPRITES + "dot.png", DOT.file},
         {SPRITES + "broken.png", ToBytes("no image")},
         {COLLECTIONS + "Shop.asset", ToBytes(SPRITES + "Shop/flag.png\r\n\n" + SPRITES + "dot.png")},
         {COLLECTIONS + "Broken.asset", ToBytes(SPRITES + "broken.png\n")}});
    ClearLog();
  }

  // Takes short names: "Shop" leads to COLLECTIONS + "Shop.asset" and "dot.png" to SPRITES +
  // "dot.png". Without a second argument every call adds a new image.
  static Handle<Image> Show(const std::string& sprite, Handle<Image> image = Add<Image>()) {
    (GetParam() ? &SetSpriteExtensions::SetSpriteAsync : &NkGame::SetSpriteExtensions::SetSprite)(
        image, "Shop", sprite);
    return image;
  }

  // Gives 0 both when the collection is not pooled and when it is pooled without users.
  static int Users() {
    const auto item =
        GameModule::ObjectPool()->GetObjectPool("SpriteCollection")->Find(COLLECTIONS + "Shop.asset");
    return item ? item->SpawnCount() : 0;
  }
};

INSTANTIATE_TEST_SUITE_P(, SpriteCollections, testing::Bool());

TEST_P(SpriteCollections, ShareOneLoadUntilNobodyShowsASprite) {
  const auto flag = Show("Shop/flag.png"), lacking = Show("lacking.png");
  const auto dot = Show("dot.png", Show("Shop/flag.png"));  // served in order, so the later request holds
  Object::Destroy(Show("dot.png"));
  ASSERT_TRUE(StepUntil([&] { return flag->sprite != nullptr; }));
  EXPECT_EQ(PixelsOf(flag->sprite->Texture()), FLAG.pixels);
  EXPECT_EQ(PixelsOf(dot->sprite->Texture()), DOT.pixels);
  EXPECT_FALSE(lacking->sprite);
  const auto later = Show("dot.png");
  EXPECT_EQ(later->sprite, dot->sprite);
  // Six calls of Show make six spawns. The missing sprite, the destroyed image and the request
  // that was replaced on the same image still count, because no scan has dropped them yet.
  EXPECT_EQ(Users(), 6);

  dot->sprite = Sprite::Decode("other", DOT.file);
  later->sprite = nullptr;
  // These 200 seconds leave only flag: dot shows a foreign sprite, later shows none, and the other
  // three requests show nothing of their own.
  Step(200, 1s);
  EXPECT_EQ(Users(), 1);

  const Handle<Texture2D> texture = flag->sprite->Texture();
  Object::Destroy(flag);
  Step(150, 1s);
  EXPECT_FALSE(texture);
  EXPECT_EQ(Records() + ReferencePool::InUseCount(typeid(SpriteCollectionItemObject)), 0u);

  // The collection was released above, so this needs a fresh load and the count starts again at
  // one.
  const auto again = Show("dot.png");
  ASSERT_TRUE(StepUntil([&] { return again->sprite != nullptr; }));
  EXPECT_EQ(Users(), 1);
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_P(SpriteCollections, AFailedLoadDropsWhoWaitsAndIsTriedAgain) {
  const auto image = Add<Image>();
  const Handle<Sprite> shown = image->sprite = Sprite::Decode("shown", DOT.file);
  const auto request = [&](const std::string& path) {
    const auto target = WaitSetImage::Create(image, path, SPRITES + "dot.png");
    const auto component = GameModule::SpriteCollection();
    // Both forms take over the record, so the test never releases it and can wait for the count of
    // records to reach zero.
    GetParam() ? component->SetSpriteAsync(target) : component->SetSprite(target);
  };
  const std::pair<std::string, std::string> failures[] = {{COLLECTIONS + "Missing.asset", "Missing"},
                                                          {COLLECTIONS + "Broken.asset", "Broken"},
                                                          {SPRITES + "dot.png", "dot"},
                                                          {"", "without a collection"}};
  for (const auto& [path, logged] : failures) {
    // The second attempt proves that a failure is not remembered: it has to fail and log anew
    // instead of waiting for a load that has already ended.
    for (int attempt = 0; attempt < 2; ++attempt) {
      ClearLog();
      request(path);
      // A second request for the same path joins while the first may still be loading, and both
      // records have to come back.
      request(path);
      ASSERT_TRUE(StepUntil([] { return Records() == 0; })) << path;
      EXPECT_THAT(LoggedErrors(), Contains(HasSubstr(logged)));
    }
  }
  EXPECT_EQ(image->sprite, shown);
}

using SpriteListing = AssetTest;

TEST_F(SpriteListing, NamesOnlyAssets) {
  // The last path leads to an existing asset once its dots are resolved, and is refused all the
  // same.
  for (const char* listed : {"Assets/missing.png", "/etc/hostname", "Assets/../Assets/dot.png"}) {
    const AssetFiles assets = {{"Assets/dot.png", DOT.file}, {"Assets/All.asset", ToBytes(listed)}};
    EXPECT_THROW(publisher.Publish(assets, "1", app.temporaryCachePath / "Out"), PackageError) << listed;
  }
}

// The name runs from behind the last slash to the last dot after it. In "UI.v2/icon" the dot
// belongs to a folder, so nothing is cut, and "icon.9.png" loses only ".png".
TEST(WaitSetImage, NamesTheSpriteAfterItsFile) {
  const std::pair<const char*, const char*> cases[] = {{"UI/Common/icon.png", "icon"},
                                                       {"UI/icon", "icon"},
                                                       {"UI.v2/icon", "icon"},
                                                       {"icon.9.png", "icon.9"},
                                                       {"icon", "icon"}};
  for (const auto& [path, name] : cases) {
    const auto record = WaitSetImage::Create(nullptr, "", path);
    EXPECT_EQ(record->SpriteName(), name);
    // No component takes this record over, so it is returned by hand and does not stay in the
    // in-use count.
    ReferencePool::Release(record);
  }
}

}  // namespace
}  // namespace NkTest

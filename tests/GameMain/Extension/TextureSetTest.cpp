/*
 * Checks the ways to put a texture on a RawImage: by download, from the game's assets and from the
 * cache file on disk. A request holds a record, a good texture goes into the pool under its URL or
 * asset path, and later requests for that key share it. A scan every 30 seconds of real time drops
 * records whose target shows something else, and unused textures are then destroyed. The cache
 * tests fill the file to its limit, make it grow into a second file under another name, and
 * relaunch the game to see what survived failures on the way.
 */
#include <atomic>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <httplib.h>
#include <sys/resource.h>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/SetRawImage.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/SetTextureExtensions.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/TextureSetComponent.h"
#include "GameMain/Scripts/Runtime/Extension/Texture/WebGetTextureData.h"
#include "host/engine/Files.h"
#include "host/framework/pool/ObjectPoolComponent.h"
#include "sample/services/LoopbackServer.h"
#include "tests/support/AssetTest.h"
#include "tests/support/FaultyServer.h"
#include "tests/support/TestImages.h"

namespace NkTest {
namespace {

namespace fs = std::filesystem;
using namespace FrameworkExtensions::Texture;
using namespace NkHost;
using NkGame::GameModule;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Set = NkGame::SetTextureExtensions;
using SetAsync = FrameworkExtensions::Texture::SetTextureExtensions;

// Sums target records and download records. Zero means that nothing is loading and that no shown
// texture is tracked, since a SetRawImage record stays in use until a scan drops it.
std::size_t Records() {
  return ReferencePool::InUseCount(typeid(SetRawImage)) +
         ReferencePool::InUseCount(typeid(WebGetTextureData));
}

std::shared_ptr<ObjectPool> Pool() { return GameModule::ObjectPool()->GetObjectPool("TexturePool"); }

// One way to request a texture. fromNetwork decides which kind of key the test builds and whether
// it expects downloads.
struct Form {
  const char* name;
  bool fromNetwork;
  void (*request)(const Handle<RawImage>&, const std::string& key);
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Form.
// PrintToStringParamName turns the output into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class TextureSet : public AssetTest {
 protected:
  TextureSet() {
    InstallAssets({{"Assets/flag.png", FLAG.file}, {"Assets/note.txt", NkBase::ToBytes("no image")}});
    FrameworkExtensions::Await::AwaitableExtensions::SubscribeEvent();
    ClearLog();
  }

  void Serve(httplib::Server& routes) {
    routes.Get("/flag.png", [this](const httplib::Request&, httplib::Response& response) {
      ++downloads;
      response.body = NkBase::AsText(FLAG.file);
    });
    routes.Get("/note.txt",
               [](const httplib::Request&, httplib::Response& response) { response.body = "no image"; });
  }

  // Atomic because httplib runs its handlers on other threads than the test. It is declared before
  // the server, so it is initialised before a handler can count and outlives the server on
  // destruction.
  std::atomic<int> downloads = 0;
  NkSample::LoopbackServer server{{this, &TextureSet::Serve}};
  Handle<RawImage> image = Add<RawImage>();
};

class TextureForms : public TextureSet, public testing::WithParamInterface<Form> {
 protected:
  // Gives a URL on the loopback server for network forms and otherwise a path such as
  // "Assets/flag.png".
  std::string Key(const std::string& file) const {
    return (GetParam().fromNetwork ? server.Url() : "Assets") + "/" + file;
  }
  void Request(const Handle<RawImage>& target, const std::string& file) {
    GetParam().request(target, Key(file));
  }
};

// The network forms also accept a name to cache the file under. The lambdas leave it out, so that
// these forms fit the two-argument pointer in Form.
INSTANTIATE_TEST_SUITE_P(, TextureForms,
                         testing::Values(Form{"Network", true,
                                              [](const Handle<RawImage>& image, const std::string& key) {
                                                Set::SetTextureByNetwork(image, key);
                                              }},
                                         Form{"NetworkAsync", true,
                                              [](const Handle<RawImage>& image, const std::string& key) {
                                                SetAsync::SetTextureByNetworkAsync(image, key);
                                              }},
                                         Form{"Resources", false, &Set::SetTexture},
                                         Form{"ResourcesAsync", false,
                                              &SetAsync::SetTextureByResourcesAsync}),
                         testing::PrintToStringParamName());

TEST_P(TextureForms, ShareOneTextureUntilNobodyShowsIt) {
  const auto destroyed = Add<RawImage>(), together = Add<RawImage>(), later = Add<RawImage>();
  for (const auto& target : {image, destroyed, together}) Request(target, "flag.png");
  Object::Destroy(destroyed);
  const auto users = [&] {
    const ObjectPool::Item item = Pool()->Find(Key("flag.png"));
    return item ? item->SpawnCount() : 0;
  };
  // All three requests count as users, even the one whose target is already destroyed, because
  // only a scan takes users away.
  ASSERT_TRUE(StepUntil([&] { return users() == 3; }));
  // The texture is pooled by now, so this request is served at once: the checks below run without
  // another step.
  Request(later, "flag.png");

  const Handle<Texture2D> texture = image->texture;
  EXPECT_EQ(PixelsOf(texture), FLAG.pixels);
  EXPECT_EQ(together->texture, texture);
  EXPECT_EQ(later->texture, texture);
  // Three loads ran side by side, yet only one of their results became a pool item.
  EXPECT_EQ(ReferencePool::InUseCount(typeid(TextureItemObject)), 1u);

  together->texture = Object::Create<Texture2D>();
  later->texture = nullptr;
  // The scans in these 200 seconds find two targets showing something else and one destroyed. Only
  // image still holds the texture, which keeps it alive.
  Step(200, 1s);
  EXPECT_EQ(users(), 1);
  EXPECT_TRUE(texture);

  Object::Destroy(image);
  Step(150, 1s);
  EXPECT_FALSE(texture);
  EXPECT_EQ(Records() + ReferencePool::InUseCount(typeid(TextureItemObject)), 0u);
  // Requests made before the first download ends each fetch the file, which gives 3. The one for
  // later came from the pool and adds none.
  EXPECT_EQ(downloads, GetParam().fromNetwork ? 3 : 0);
  EXPECT_THAT(LoggedErrors(), IsEmpty());

  // The released key must be loadable again, so that no stale entry answers for the destroyed
  // texture.
  Request(later, "flag.png");
  ASSERT_TRUE(StepUntil([&] { return users() == 1; }));
  EXPECT_EQ(PixelsOf(later->texture), FLAG.pixels);
}

TEST_P(TextureForms, GiveTheirRecordsBackWhenTheyFail) {
  const Handle<Texture2D> shown = image->texture = Object::Create<Texture2D>();
  Request(image, "missing.png");
  ASSERT_TRUE(StepUntil([] { return Records() == 0; }));
  // The awaited network form clears the image on failure. The others leave the old texture in
  // place and log one error that names the key.
  if (GetParam().name == std::string("NetworkAsync")) {
    EXPECT_FALSE(image->texture);
  } else {
    EXPECT_EQ(image->texture, shown);
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr(Key("missing.png"))));
  }

  GetParam().request(image, "");
  EXPECT_EQ(Records() + Pool()->Count(), 0u);
}

TEST_F(TextureSet, RefusesAnAssetOfAnotherType) {
  Set::SetTexture(image, "Assets/note.txt");
  // The file exists and loads, so the error concerns its type. The record has to come back on this
  // path as well.
  ASSERT_TRUE(StepUntil([] { return Records() == 0; }));
  EXPECT_THAT(LoggedErrors(), ElementsAre("Load Texture2D failure asset type is TextAsset."));
}

TEST_F(TextureSet, ScansATargetThatFailedToTakeItsDownload) {
  // A target that throws when it is handed its texture and always agrees to be released, so a scan
  // may drop it at once.
  struct Failing final : ISetTexture2dObject {
    const std::string& Texture2dFilePath() const override { return key; }
    void SetTexture(const Handle<Texture2D>&) override { throw std::runtime_error("target"); }
    bool IsCanRelease() const override { return true; }
    void Clear() override {}

    std::string key;
  };
  // The component takes ownership of the record, which is why the test never releases it and can
  // expect its count to fall to zero.
  const auto target = ReferencePool::Acquire<Failing>();
  target->key = server.Url() + "/flag.png";
  GameModule::TextureSet()->SetTextureByNetwork(target);
  // The texture is pooled although its target threw, so the scan still has to find and release
  // both.
  ASSERT_TRUE(StepUntil([] { return Pool()->Count() == 1; }));
  Step(150, 1s);
  EXPECT_EQ(Records() + ReferencePool::InUseCount(typeid(Failing)) + Pool()->Count(), 0u);
}

TEST_F(TextureSet, CachesADownloadedImageButNoOtherBytes) {
  // A name that is not in the cache leaves no record and no pool item behind.
  Set::SetTextureByFileSystem(image, "avatar");
  EXPECT_EQ(Records() + Pool()->Count(), 0u);
  EXPECT_FALSE(GameModule::TextureSet()->HasFile("avatar"));

  Set::SetTextureByNetwork(image, server.Url() + "/flag.png", "avatar");
  ASSERT_TRUE(StepUntil([&] { return Pool()->Count() == 1; }));
  const Handle<Texture2D> flag = image->texture;
  // Asks for bytes that are no image under the cache name already in use. The image then shows a
  // texture of width 0, but neither the pool nor the cache takes it.
  SetAsync::SetTextureByNetworkAsync(image, server.Url() + "/note.txt", "avatar");
  ASSERT_TRUE(StepUntil([&] { return image->texture != flag; }));
  EXPECT_EQ(image->texture->Width(), 0);
  EXPECT_EQ(Pool()->Count(), 1u);

  // Reading the name back gives the flag, which shows that the bad download did not overwrite the
  // entry.
  Set::SetTextureByFileSystem(image, "avatar");
  EXPECT_EQ(PixelsOf(image->texture), FLAG.pixels);
}

/// Downloads from a folder whose files a test may change between requests.
class TextureDownloads : public TextureSet {
 protected:
  std::string Put(const std::string& file, NkBase::ByteView content) {
    ReplaceFile(cdn / file, content);
    return files.Url() + "/" + file;
  }

  // Declared before the server, which is constructed from this path.
  const fs::path cdn = folder / "cdn";
  FaultyServer files{cdn};
};

TEST_F(TextureDownloads, KeepOnlyAWholeImageAndDownloadAgainAfterAnyOther) {
  const NkBase::Bytes backdrop = ReadFile(SourceFolder() / "sample/resources/Launch/Backdrop.jpg").value();
  // Each case serves a damaged file first and the whole one afterwards. firstWidth is the width
  // shown for the damaged one: half a JPEG still decodes at full width, a PNG without its last 12
  // bytes, the IEND chunk, is still 2 wide, and HTML gives 0. Looking right on screen is therefore
  // not enough to be kept.
  const struct {
    const char* file;
    NkBase::Bytes first, whole;
    int firstWidth;
  } cases[] = {
      {"cut.jpg", NkBase::ToBytes(std::span(backdrop).first(backdrop.size() / 2)), backdrop,
       Texture2D::Decode("backdrop", backdrop)->Width()},
      {"no-end-chunk.png", NkBase::ToBytes(std::span(FLAG.file).first(FLAG.file.size() - 12)), FLAG.file, 2},
      {"sign-in.png", NkBase::ToBytes("<html>Sign in to use this network.</html>"), FLAG.file, 0},
  };
  const std::pair<const char*, void (*)(const Handle<RawImage>&, const std::string&, const std::string&)>
      forms[] = {{"Network", &Set::SetTextureByNetwork},
                 {"NetworkAsync", &SetAsync::SetTextureByNetworkAsync}};
  for (const auto& [form, request] : forms) {
    for (const auto& [file, first, whole, firstWidth] : cases) {
      // The form is part of the name, so the second form gets its own URL and cache entry and
      // cannot be served what the first one stored.
      const std::string name = std::string(form) + "-" + file;
      SCOPED_TRACE(name);
      const std::string url = Put(name, first);
      files.TakeRequests();
      // Cleared so that the wait below can only end with the texture of this request.
      image->texture = nullptr;
      request(image, url, name);
      ASSERT_TRUE(StepUntil([&] { return image->texture != nullptr; }));
      const Handle<Texture2D> shown = image->texture;
      EXPECT_EQ(shown->Width(), firstWidth);
      EXPECT_FALSE(GameModule::TextureSet()->HasFile(name));
      EXPECT_FALSE(Pool()->Find(url));

      // Same URL and same cache name, now with whole content. As the damaged file was neither
      // cached nor pooled, the request must reach the server again, which makes two requests in
      // all.
      Put(name, whole);
      request(image, url, name);
      ASSERT_TRUE(StepUntil([&] { return image->texture != shown; }));
      EXPECT_THAT(files.TakeRequests(name), SizeIs(2));
      EXPECT_EQ(PixelsOf(image->texture), PixelsOf(Texture2D::Decode(name, whole)));
      EXPECT_TRUE(GameModule::TextureSet()->HasFile(name));
      EXPECT_TRUE(Pool()->Find(url));
      // One frame of 30 seconds makes a scan due. The damaged texture is in no pool, so its record
      // alone has to see to its destruction.
      Step(1, 30s);
      EXPECT_FALSE(shown) << "destroyed once it is no longer shown";
    }
  }
  // There is a single image, and scans have dropped the record of each texture it showed before,
  // so only the last one is left.
  EXPECT_EQ(Records(), 1u);
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(TextureDownloads, DestroyTheTexturesThatTheyShowWhenTheComponentGoes) {
  Set::SetTextureByNetwork(image, Put("flag.png", FLAG.file));
  const Handle<RawImage> signIn = Add<RawImage>();
  // HTML yields a texture that is shown but not pooled, so the component must destroy it
  // separately from those in the pool.
  Set::SetTextureByNetwork(signIn, Put("sign-in.png", NkBase::ToBytes("<html>Sign in</html>")));
  ASSERT_TRUE(StepUntil([&] { return image->texture && signIn->texture; }));
  const Handle<Texture2D> pooled = image->texture, alone = signIn->texture;

  Object::Destroy(GameModule::TextureSet());
  EXPECT_FALSE(pooled);
  EXPECT_FALSE(alone) << "though no pool holds it";
}

TEST_F(TextureSet, SavesATextureAsPngAndScansEveryThirtySecondsOfRealTime) {
  // With scaled time standing still, the scans below can only come from real time.
  Engine::Clock().SetTimeScale(0);
  // A texture that was created without an image cannot be saved and leaves no entry.
  EXPECT_FALSE(GameModule::TextureSet()->SaveTexture("copy", *Object::Create<Texture2D>()));
  EXPECT_TRUE(GameModule::TextureSet()->SaveTexture("copy", *Texture2D::Decode("flag", FLAG.file)));
  // Brings on a scan, so that the next one is exactly 30 seconds away: 29 seconds keep the record
  // and the thirtieth drops it.
  Step(1, 30s);

  Set::SetTextureByFileSystem(image, "copy");
  EXPECT_EQ(PixelsOf(image->texture), FLAG.pixels);
  EXPECT_EQ(image->texture->Width(), 2);
  image->texture = nullptr;
  Step(29, 1s);
  EXPECT_EQ(Records(), 1u);
  Step(1, 1s);
  EXPECT_EQ(Records(), 0u);
}

/// A cache file of the default size that is full.
class FullTextureCache : public GameTest {
 protected:
  // The file count that a new cache file allows. Entries 0 to 63 fill it, so saving entry 64 is
  // the first to need growth.
  static constexpr int FULL = 64;

  FullTextureCache() {
    StartGame();
    for (int i = 0; i < FULL; ++i) EXPECT_TRUE(Save(i));
  }

  /// The first is larger than the read buffer starts out.
  static NkBase::Bytes Content(int entry) {
    // Length and value both depend on the entry, so a mixed-up or shortened copy shows: entry 3 is
    // three bytes of value 4. Values stay distinct up to the highest entry used, 128.
    return NkBase::Bytes(entry == 0 ? 200'000 : entry, static_cast<std::uint8_t>(entry + 1));
  }
  static bool Save(int entry) {
    return GameModule::TextureSet()->SaveTexture(std::to_string(entry), Content(entry));
  }

  /// As if the disk filled up once a file reached 100 KB, which the copy of the first entry does.
  static bool SaveOnAFullDisk(int entry) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Keeps the hard limit, since an unprivileged process could not raise it again afterwards.
    const rlimit tight{100'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Save(entry);
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    return saved;
  }

  void Relaunch() {
    Restart();
    StartGame();
  }

  /// Also in the next launch.
  void ExpectCache(const fs::path& path, int entries, int maxFileCount) {
    // Everything below is read after a new launch, so it has to come from disk. Entries must be
    // numbered from 0 without gaps, because the last one is looked up by entries - 1.
    Relaunch();
    EXPECT_TRUE(GameModule::TextureSet()->HasFile(std::to_string(entries - 1)));
    // The default applies as long as no growth has stored a name, which is the state of a first
    // cache.
    EXPECT_EQ(GameModule::Setting()->GetString("TextureFileSystemFullPath", "TextureFileSystem"),
              path.stem());
    const auto files = GameModule::FileSystem()->LoadFileSystem(path);
    EXPECT_EQ(files->MaxFileCount(), maxFileCount);
    EXPECT_EQ(files->MaxBlockCount(), 8 * maxFileCount);
    EXPECT_EQ(files->FileCount(), entries);
    // Larger than the longest entry, which has 200,000 bytes.
    NkBase::Bytes buffer(300'000);
    for (int i = 0; i < entries; ++i)
      EXPECT_EQ(NkBase::ToBytes(files->ReadFile(std::to_string(i), buffer)), Content(i));
  }

  // Growth copies into whichever of the two names is not in use, so the old file stays whole until
  // the new one has taken over.
  const fs::path first = app.persistentDataPath / "TextureFileSystem.dat";
  const fs::path second = app.persistentDataPath / "TextureFileSystemNew.dat";
  const fs::path settings = app.persistentDataPath / "Settings.json";
};

TEST_F(FullTextureCache, GrowsIntoTheOtherNameAndBack) {
  EXPECT_FALSE(fs::exists(second));
  EXPECT_TRUE(Save(FULL));
  EXPECT_FALSE(fs::exists(first));
  ExpectCache(second, 65, 128);

  // Entries 65 to 127 fill the 128 places. Entry 128 is the 129th and forces the second growth, to
  // 256, back into the first name.
  for (int i = 65; i <= 128; ++i) EXPECT_TRUE(Save(i));
  EXPECT_FALSE(fs::exists(second));
  ExpectCache(first, 129, 256);
}

TEST_F(FullTextureCache, StaysInUseWhenAStepOfGrowingFails) {
  for (const fs::path& blocked : {second, settings}) {
    // A folder at the path stops a file from being written there: first the new cache file, then
    // the settings that would record the switch.
    fs::create_directories(blocked / "InTheWay");
    EXPECT_FALSE(Save(FULL)) << blocked;
    EXPECT_FALSE(GameModule::Setting()->GetString("TextureFileSystemFullPath").ends_with("New"));
    EXPECT_TRUE(GameModule::TextureSet()->HasFile("0"));
    fs::remove_all(blocked);
    // Also relaunches the game, which the next attempt needs because a failed growth is not tried
    // again within one launch.
    ExpectCache(first, FULL, 64);
  }

  // The disk fills up during the copy.
  EXPECT_FALSE(SaveOnAFullDisk(FULL));
  // The partial copy has to be gone as well.
  EXPECT_FALSE(fs::exists(second));
  ExpectCache(first, FULL, 64);

  EXPECT_TRUE(Save(FULL));
  ExpectCache(second, 65, 128);
}

TEST_F(FullTextureCache, TakesNoNewEntriesForTheRestOfTheLaunchOnceItCouldNotGrow) {
  EXPECT_FALSE(SaveOnAFullDisk(FULL));
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("next launch")));

  // Growing would succeed now, but is not tried again.
  for (int entry = FULL; entry < FULL + 3; ++entry) EXPECT_FALSE(Save(entry));
  EXPECT_FALSE(fs::exists(second));
  // The three refused saves add no error to the one from the failed growth.
  EXPECT_THAT(LoggedErrors(), SizeIs(1));
  EXPECT_TRUE(GameModule::TextureSet()->HasFile(std::to_string(FULL - 1)));
  // Existing entries stay readable. The info log then mentions 200000, the length of entry 0.
  Set::SetTextureByFileSystem(Add<RawImage>(), "0");
  EXPECT_THAT(Logged(LogChannel::Info), Contains("200000"));

  ExpectCache(first, FULL, 64);
  EXPECT_TRUE(Save(FULL));
  ExpectCache(second, 65, 128);
}

TEST_F(FullTextureCache, SurvivesTheProcessEndingAtAnyStepOfGrowing) {
  // Contents of both files from either side of one growth, from which the states in between are
  // put together below.
  const NkBase::Bytes old = *ReadFile(first);
  EXPECT_TRUE(Save(FULL));
  const NkBase::Bytes grown = *ReadFile(second);

  ReplaceFile(first, old);  // switched, and the old one not yet deleted
  ExpectCache(second, 65, 128);

  // The copy had not begun, was half written or was complete, but the settings did not name it
  // yet. The old file must be used in all three cases.
  for (const std::size_t written : {std::size_t{0}, grown.size() / 2, grown.size()}) {
    ReplaceFile(first, old);
    ReplaceFile(second, std::span(grown).first(written));
    // Without stored settings the name falls back to the first file, as before any growth.
    fs::remove(settings);
    ExpectCache(first, FULL, 64);
    // Growing again has to cope with whatever the interrupted copy left under the second name.
    EXPECT_TRUE(Save(FULL));
    ExpectCache(second, 65, 128);
  }
}

TEST_F(FullTextureCache, CountsAsAbsentOnceItIsDamaged) {
  // Cuts the file off inside its content, as entry 0 alone has 200,000 bytes.
  fs::resize_file(first, 100'000);
  Relaunch();
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("TextureFileSystem.dat")));
  EXPECT_FALSE(GameModule::TextureSet()->HasFile("0"));
  // The damaged file does not block the name: a new cache of default size starts there with this
  // one entry.
  EXPECT_TRUE(Save(0));
  ExpectCache(first, 1, 64);
}

}  // namespace
}  // namespace NkTest

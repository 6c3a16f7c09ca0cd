/*
 * Publishes a small package of three assets into a folder served by a local server, then drives
 * ResourceComponent against it in its play modes. The constructor publishes version "5", Start
 * builds the scene, and UpdateManifest takes the component through initialisation, version and
 * manifest. After that the tests download, load or clear, and judge the result by operation
 * errors, log lines and the requests that the server saw. The last tests leave out settings or
 * components to fix which calls report an error, return null or throw.
 */
#include "NkLibs/NkConst.h"
#include "host/engine/Files.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/FrameworkError.h"
#include "host/packages/PackageSystem.h"
#include "platform/sdk/PlatformLoginManager.h"
#include "platform/settings/SettingsUtils.h"
#include "tests/support/AssetTest.h"
#include "tests/support/FaultyServer.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;
using NkBase::ToBytes;
using NkPlatform::ReadWritePathType;
using NkPlatform::ResourceComponent;
using Rv3::SDK::PlatformLoginManager;

namespace fs = std::filesystem;

constexpr const char *MAP = "Assets/Maps/Town.txt", *MUSIC = "Assets/Music/Theme.txt",
                     *TILES = "Assets/Tiles/Grass.txt";

class ResourceUpdating : public AssetTest {
 protected:
  // CDN_URL and the channel are set before the download path is asked for, because remotePath is
  // cut out of that path. The package is then published under the same relative path below the
  // served folder, so the component's requests find it.
  ResourceUpdating() {
    PlatformLoginManager::Instance().SetChannel("dev");
    PlatformLoginManager::Instance().SetDevFlag("7");
    NkLibs::NkConst::CDN_URL = server.Url();
    // The extra 1 drops the slash after the server address, which leaves a relative path that
    // serves both as a folder and as the start of the expected requests.
    remotePath = NkPlatform::SettingsUtils::GetResDownLoadPath().substr(server.Url().size() + 1);
    // "dev7" is the channel "dev" followed by the dev flag "7". The empty channel is the one that
    // the offline mode is expected to use.
    publisher.options.channels = {"dev7", ""};
    publisher.options.tags = {{"Assets/Maps", "world"}, {"Assets/Music", "sound"}};
    // Maps need Tiles, so whatever fetches the map counts two bundles.
    publisher.options.dependencies = {{"Assets/Maps", "Assets/Tiles"}};
    manifest = publisher.Publish(assets, "5", folder / "cdn" / remotePath);
  }

  void Start(PackagePlayMode mode, ReadWritePathType pathType = {}) {
    Restart();
    Add<BaseComponent>(BaseComponent::Settings());
    Add<ResourceManager>();
    resource = Add<ResourceComponent>(pathType, NkPlatform::PkgArg{.PackageMode = mode});
    Step();
  }

  /// The operation's error.
  std::string Finish(const ResourceComponent::Operation& operation) {
    // A downloader has to be begun before it is awaited; the other operations are awaited as they
    // come.
    if (const auto downloader = std::dynamic_pointer_cast<PackageDownloader>(operation)) downloader->Begin();
    Await(operation->WhenDone());
    return operation->Error();
  }

  // The order matters: the version request gives the number that SetPackageVersion stores, and the
  // manifest is asked for by that number. A failed ASSERT leaves only this helper, so the calling
  // test still runs on.
  void UpdateManifest() {
    ASSERT_EQ(Finish(resource->InitPackage()), "");
    const auto version = resource->UpdatePackageVersionAsync(false, 10);
    ASSERT_EQ(Finish(version), "");
    resource->SetPackageVersion(version->PackageVersion());
    ASSERT_EQ(Finish(resource->UpdatePackageManifestAsync(resource->PackageVersion(), 60)), "");
  }

  const AssetFiles assets = {{MAP, ToBytes("town")}, {MUSIC, ToBytes("theme")}, {TILES, ToBytes("grass")}};
  // The server is a member with an initialiser, so it is running before the constructor body asks
  // for its address.
  FaultyServer server{folder / "cdn"};
  std::string remotePath;
  PackageManifest manifest;
  Handle<ResourceComponent> resource;
};

TEST_F(ResourceUpdating, UpdatesAndLoadsInEveryPlayMode) {
  const struct {
    PackagePlayMode mode;
    const char *version, *channel;
    int downloads;
    // Hosted needs 5 requests: version, manifest and three bundles from the downloader. Web also
    // makes 5, but its downloader has nothing to do and the bundles are fetched while loading.
    std::size_t requests;
  } cases[] = {{PackagePlayMode::Hosted, "5", "dev7", 3, 5},
               {PackagePlayMode::Web, "5", "dev7", 0, 5},
               {PackagePlayMode::Offline, "4", "", 0, 0},
               {PackagePlayMode::Simulated, "Simulated", "dev7", 0, 0}};
  for (const auto& [mode, version, channel, downloads, requests] : cases) {
    SCOPED_TRACE(NkBase::EnumName(mode));
    if (mode == PackagePlayMode::Offline) {
      // Version "4" differs from the "5" on the server, so the version that is read shows which
      // copy was used.
      publisher.Publish(assets, "4", app.streamingAssetsPath / "Packages/QEngine");
    } else if (mode == PackagePlayMode::Simulated) {
      for (const auto& [location, file] : assets) ReplaceFile(app.dataPath / location, file);
    }
    Start(mode);
    EXPECT_THAT(Logged(), Contains("AssetsComponent Run Mode：" + NkBase::EnumName(mode)));
    EXPECT_EQ(PackageSystem::Channel(), channel);

    UpdateManifest();
    EXPECT_EQ(resource->PackageVersion(), version);
    EXPECT_EQ(resource->CreateResourceDownloader()->TotalCount(), downloads);
    EXPECT_EQ(Finish(resource->Downloader()), "");
    EXPECT_EQ(Finish(resource->ClearUnusedCacheFilesAsync()), "");
    for (const auto& [location, file] : assets) EXPECT_EQ(Await(resource->LoadRawFileAsync(location)), file);
    EXPECT_THAT(server.TakeRequests(), SizeIs(requests));
    // remove_all returns how many entries it deleted, so this checks that only the hosted mode
    // left files there, and it clears them before the next mode.
    EXPECT_EQ(fs::remove_all(app.persistentDataPath / "Packages") > 0, mode == PackagePlayMode::Hosted);
  }
}

TEST_F(ResourceUpdating, TheWebModeChecksWhatItFetches) {
  Start(PackagePlayMode::Web);
  UpdateManifest();
  // The byte is flipped after the manifest was read, so the bundle no longer matches the hash
  // recorded for it.
  server.Break(manifest.bundles[0].FileName(), ServerFault::FlippedByte);
  EXPECT_THAT([&] { Await(resource->LoadRawFileAsync(MAP)); },
              ThrowsMessage<FrameworkError>(HasSubstr("SHA-256")));
}

TEST_F(ResourceUpdating, KeepsTheAddressThatItStartedWith) {
  Start(PackagePlayMode::Hosted, ReadWritePathType::TemporaryCache);
  // Changed after Start on purpose: the requests below must still reach the first server, which
  // shows that the address was taken while the component started.
  NkLibs::NkConst::CDN_URL = "http://127.0.0.1:1";
  UpdateManifest();
  // Only the version request carries a number as its query. The manifest request has the version
  // in its file name and no query.
  EXPECT_THAT(server.TakeRequests(),
              ElementsAre(MatchesRegex(remotePath + R"(/Manifest_QEngine_dev7\.version\?[0-9]+)"),
                          remotePath + "/Manifest_QEngine_5.manifest"));
  EXPECT_TRUE(fs::exists(app.temporaryCachePath / "Packages/QEngine"));
}

TEST_F(ResourceUpdating, DownloadsByTagAndByLocation) {
  Start(PackagePlayMode::Hosted);
  UpdateManifest();
  EXPECT_FALSE(resource->IsNeedDownloadByTag("unknown"));

  // With -1 for both numbers the downloader reports 2 parallel downloads and 3 retries. Its total
  // of 2 is the map bundle and the tiles it depends on.
  const auto world = resource->CreateResourceDownloader("world", -1, -1);
  EXPECT_THAT(std::tuple(world->TotalCount(), world->ParallelCount(), world->Retries()), FieldsAre(2, 2, 3));
  EXPECT_EQ(Finish(world), "");
  EXPECT_FALSE(resource->IsNeedDownloadByTag("world") || resource->IsNeedDownload(TILES));
  // One unfinished tag is enough: "world" is complete, but "sound" has not been fetched yet.
  EXPECT_TRUE(resource->IsNeedDownloadByTag(std::vector<std::string>{"world", "sound"}));

  // An empty tag means the whole package, less what is already stored, so of three bundles only
  // the music is left.
  const auto all = resource->CreateResourceDownloader("", 5, 1);
  EXPECT_THAT(std::tuple(all->TotalCount(), all->ParallelCount(), all->Retries()), FieldsAre(1, 5, 1));
  EXPECT_THAT(Logged(), Contains("CreateResourceDownloader resTag is null or empty, download full"));
  // An empty location gives null and leaves the current downloader in place.
  EXPECT_EQ(resource->CreateBundleDownloader(""), nullptr);
  EXPECT_EQ(resource->Downloader(), all);

  EXPECT_EQ(Finish(resource->CreateBundleDownloader(MUSIC)), "");
  EXPECT_FALSE(resource->IsNeedDownload(MUSIC));
  // Clearing the sandbox drops the stored bundles, so the map counts two again, itself and its
  // tiles.
  EXPECT_EQ(Finish(resource->ClearSandbox()), "");
  EXPECT_EQ(resource->CreateBundleDownloader(MAP)->TotalCount(), 2);
}

TEST_F(ResourceUpdating, TheCommittedSettingsTrustNobody) {
  // The settings from this folder hold no public key, so initialisation reports an error, and the
  // later manifest update fails because nothing was initialised.
  app.resourcesPath = SourceFolder() / "sample/resources";
  Start(PackagePlayMode::Hosted);
  EXPECT_THAT(Finish(resource->InitPackage()), HasSubstr("no public key"));
  EXPECT_THAT(Finish(resource->UpdatePackageManifestAsync("5")), HasSubstr("not initialised"));
}

TEST_F(ResourceUpdating, SaysWhatTheSceneLacks) {
  Add<ResourceComponent>();
  Step();
  EXPECT_THAT(LoggedErrors(), ElementsAre("Base component is invalid."));

  Restart();
  Add<BaseComponent>(BaseComponent::Settings());
  resource = Add<ResourceComponent>();
  Step();
  // Without a resource manager this returns null and not a failed operation, so it must not be
  // handed to Finish, which would dereference it.
  EXPECT_EQ(resource->InitPackage(), nullptr);
  EXPECT_THAT(LoggedErrors(), AllOf(SizeIs(2), Each("AssetPackageManager component is invalid.")));
  EXPECT_THROW(resource->CreateResourceDownloader(), FrameworkError);
  EXPECT_THROW(resource->LoadRawFileSync(MAP), FrameworkError);
}

}  // namespace
}  // namespace NkTest

/*
 * Drives a package through launch, manifest update, download and clean-up against a local server,
 * and checks what each fault leaves in the cache. The fixture puts version 1 on disk and version 2
 * on the server. Options reach a package only when it is launched, so a test changes them first
 * and then calls Launch or Update. Loops that spoil the cache begin each case with BackToVersion1.
 * VersionWithoutServer launches a new package, so it shows what the disk alone would give the next
 * process.
 */
#include <fstream>
#include <stdexcept>

#include "foundation/Format.h"
#include "host/engine/Files.h"
#include "host/packages/Crypto.h"
#include "host/packages/Package.h"
#include "host/packages/PackageError.h"
#include "platform/resource/BundleScrambling.h"
#include "platform/resource/ManifestScrambling.h"
#include "platform/resource/OffsetScrambling.h"
#include "tests/host/packages/DigestFaults.h"
#include "tests/host/packages/DiskFaults.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyServer.h"
#include "tests/support/SlowLink.h"
#include "tests/support/TestPublisher.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;
using NkBase::ToBytes;

namespace fs = std::filesystem;

// In alphabetical order: the first test counts on bundles 1 and 2 of a manifest being the code and
// the text.
constexpr const char *ART = "Assets/Art/Sky.txt", *CODE = "Assets/Code/Game.dll.bytes",
                     *TEXT = "Assets/Text/Story.txt";
constexpr const char *VERSION_FILE = "Manifest_QEngine_.version", *MANIFEST_2 = "Manifest_QEngine_2.manifest";

/// The code and the text change from version to version; the art stays.
AssetFiles AssetsOf(const std::string& version) {
  // Version "2" gives "code 2" and "story 2". The same argument published under another version
  // name gives a manifest whose bundles are all cached already.
  return {{ART, ToBytes("sky")}, {CODE, ToBytes("code " + version)}, {TEXT, ToBytes("story " + version)}};
}

// Takes the first bundle listed for the location as the asset's own, so three assets stand for
// three file names.
std::string FileOf(const PackageManifest& manifest, const std::string& location) {
  return manifest.BundlesOf(location).front()->FileName();
}

/// In place, so that an open bundle sees it too.
void FlipLastByte(const fs::path& path) {
  // Opening for both reading and writing keeps the contents; writing alone would empty the file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  const int last = file.seekg(-1, std::ios::end).get();
  // The read moved the position past the byte, so it has to be set again. Flipping the lowest bit
  // (0x31 becomes 0x30) leaves the size as it was, so only a check of the contents can notice.
  file.seekp(-1, std::ios::end).put(static_cast<char>(last ^ 1));
}

/// Holds the first asynchronous opens until the test lets each finish or fail; the later ones go through.
class HeldOpens final : public IBundleDecryption {
 public:
  // With a count of 2, the opens numbered 0 and 1 are held and the third goes straight to the real
  // decryption.
  HeldOpens(std::shared_ptr<const IBundleDecryption> real, std::size_t count)
      : m_Real(std::move(real)), m_Count(count) {}

  // Synchronous opens are not held, whatever the count.
  DecryptedBundle LoadBundle(const BundleFile& file) const override { return m_Real->LoadBundle(file); }
  DecryptedBundle LoadBundleAsync(const BundleFile& file) const override {
    // Entries are not removed when they finish, so settling an open does not make room for another
    // to be held.
    if (m_Held.size() == m_Count) return m_Real->LoadBundleAsync(file);
    m_Held.emplace_back(file, NkBase::TaskSource<std::shared_ptr<Bundle>>());
    // Only the request is filled in; the reader waits on it until Finish or Fail settles the task
    // source.
    return {.request = m_Held.back().second.GetTask()};
  }
  DecryptedBundle LoadBundleFallback(const BundleFile& file) const override {
    return m_Real->LoadBundleFallback(file);
  }
  NkBase::Bytes ReadFileData(const BundleFile& file) const override { return m_Real->ReadFileData(file); }
  std::string ReadFileText(const BundleFile& file) const override { return m_Real->ReadFileText(file); }

  /// Copied first: whoever it resumes may open more.
  void Finish(std::size_t number) const {
    const auto [file, open] = m_Held.at(number);
    // The file is opened only now, so the bundle reflects what is on disk at this moment, not when
    // the open was asked for.
    open.SetResult(m_Real->LoadBundle(file).bundle);
  }
  void Fail(std::size_t number) const {
    const auto [file, open] = m_Held.at(number);
    open.SetError(std::runtime_error("It could not be read."));
  }

 private:
  std::shared_ptr<const IBundleDecryption> m_Real;
  std::size_t m_Count;
  // Mutable because the interface's methods are const, yet an open has to be recorded.
  mutable std::vector<std::pair<BundleFile, NkBase::TaskSource<std::shared_ptr<Bundle>>>> m_Held;
};

/// A player who has version 1, and a server that has version 2.
class PackageUpdate : public EngineTest {
 protected:
  void SetUp() override {
    first = Publish("1");
    ASSERT_EQ(Update(), "");
    second = Publish("2");
    // Version 2 has been published to the server's folder only, so this copy still holds a clean
    // version 1.
    fs::copy(options.cacheFolder, folder / "version-1", fs::copy_options::recursive);
    // Drops the requests of the first update, so that a test counts only its own.
    server.TakeRequests();
  }

  // Restores the server's behaviour and the cache, but not the options, the package object or
  // files a test replaced in the server's folder.
  void BackToVersion1() {
    server.Heal();
    server.TakeRequests();
    // The copy would fail on files that exist, and files a case added would survive it.
    fs::remove_all(options.cacheFolder);
    fs::copy(folder / "version-1", options.cacheFolder, fs::copy_options::recursive);
  }

  PackageManifest Publish(const std::string& version) {
    return publisher.Publish(AssetsOf(version), version, folder / "cdn");
  }

  /// The operation's error.
  std::string Finish(const std::shared_ptr<PackageOperation>& operation) {
    // An operation must still be running when it is returned, even if there is nothing to download
    // or the version is refused outright.
    EXPECT_FALSE(operation->IsDone());
    Await(operation->WhenDone());
    // Success and an empty error must go together.
    EXPECT_EQ(operation->Status(),
              operation->Error().empty() ? OperationStatus::Succeeded : OperationStatus::Failed);
    return operation->Error();
  }

  /// As a new process would begin.
  std::string Launch() {
    package = std::make_shared<Package>("QEngine");
    // A new Package carries nothing over in memory, so what it knows comes from the options and
    // the disk.
    return Finish(package->Initialize(options));
  }

  std::string UpdateManifest(const std::string& version) {
    return Finish(package->UpdateManifest(version, options.stallTimeout));
  }

  std::string Download(int parallelCount = 1, int retries = 0) {
    const auto downloader = package->CreateDownloader(parallelCount, retries);
    std::vector<std::string> reported;
    // Captures a local by reference, which holds because Finish waits for the downloader before
    // this method returns.
    downloader->onError = [&](const std::string& error) { reported.push_back(error); };
    downloader->Begin();
    const std::string error = Finish(downloader);
    // The callback must come exactly once with the operation's own error, or not at all on
    // success.
    EXPECT_EQ(reported, error.empty() ? std::vector<std::string>() : std::vector{error});
    return error;
  }

  /// A launch with every step of an update, up to the first error.
  std::string Update() {
    // Clean-up comes last and only after a complete download, so a failed update returns before
    // anything of the old version is removed.
    std::string error = Launch();
    if (!error.empty()) return error;
    const auto version = package->RequestVersion(true, 1min);
    error = Finish(version);
    if (error.empty()) error = UpdateManifest(version->PackageVersion());
    if (error.empty()) error = Download();
    return error.empty() ? Finish(package->ClearUnusedCache()) : error;
  }

  /// Launches, and expects every asset of one version to be there without a download.
  std::string VersionWithoutServer() {
    EXPECT_EQ(Launch(), "");
    if (!package->Manifest()) return "none";
    // The expected contents are derived from the version's name, so this suits only versions
    // published with AssetsOf of that same name.
    const std::string version = package->Manifest()->version;
    // Read does not fetch, unlike ReadAsync: it throws for a bundle that is absent, so a missing
    // file shows up here.
    for (const auto& [location, file] : AssetsOf(version)) EXPECT_EQ(package->Read(location), file);
    return version;
  }

  fs::path Cached(const std::string& fileName) const { return options.cacheFolder / "Bundles" / fileName; }

  // Directory order is unspecified, so callers compare without regard to order.
  std::vector<std::string> CachedFiles() const {
    std::vector<std::string> names;
    for (const fs::path& path : fs::directory_iterator(Cached(""))) names.push_back(path.filename());
    return names;
  }

  // Matches exactly these three names, so a leftover partial file or an old bundle fails it too.
  static auto AreTheFilesOf(const PackageManifest& manifest) {
    return UnorderedElementsAre(FileOf(manifest, ART), FileOf(manifest, CODE), FileOf(manifest, TEXT));
  }

  TestPublisher publisher;
  FaultyServer server{folder / "cdn"};
  // Declared after the publisher and the server because members are initialised in that order and
  // this reads the keys and the address.
  PackageOptions options = {
      .builtInFolder = folder / "built-in",
      .cacheFolder = folder / "package",
      .appVersion = "1.0",
      .hostUrl = server.Url(),
      .publicKey = publisher.keys.publicKey,
      .decryption = std::make_shared<NkPlatform::TestFileStreamDecryption>(publisher.keys.bundleKey),
      .retryPause = 0ms};
  std::shared_ptr<Package> package;
  // Kept in memory, so file names can still be looked up after a test overwrites the published
  // files.
  PackageManifest first, second;
};

TEST_F(PackageUpdate, FetchesWhatChangedAndRemovesWhatItReplaced) {
  ASSERT_EQ(UpdateManifest("2"), "");
  const auto downloader = package->CreateDownloader(10, 3);
  DownloadProgress last;
  downloader->onProgress = [&](const DownloadProgress& progress) { last = progress; };
  // The art is the same in both versions, so only the code and the text count towards the total.
  const std::uint64_t size = second.bundles[1].size + second.bundles[2].size;
  EXPECT_EQ(downloader->Progress(), 0);
  downloader->Begin();
  ASSERT_EQ(Finish(downloader), "");
  // The last report must be the finished one, with both counts at 2 and both sizes at the total.
  EXPECT_THAT(last, FieldsAre(2, 2, size, size));
  EXPECT_THAT(server.TakeRequests(".bundle"),
              UnorderedElementsAre(FileOf(second, CODE), FileOf(second, TEXT)));

  EXPECT_EQ(Finish(package->ClearUnusedCache()), "");
  EXPECT_THAT(CachedFiles(), AreTheFilesOf(second));
  EXPECT_EQ(VersionWithoutServer(), "2");

  const DiskFaults disk;
  EXPECT_EQ(Update(), "");
  EXPECT_THAT(server.TakeRequests(".bundle"), IsEmpty());
  EXPECT_THAT(disk.Calls(), Each("flush")) << "a launch that is up to date needs no room on the disk";
}

TEST_F(PackageUpdate, KeepsANewVersionOnlyOnceItIsWhole) {
  ASSERT_EQ(UpdateManifest("2"), "");
  // Reading asynchronously fetches the code bundle on demand, which leaves version 2 with its text
  // still missing.
  EXPECT_EQ(Await(package->ReadAsync(CODE)), ToBytes("code 2"));
  EXPECT_THROW(package->Read(TEXT), PackageError);
  // Version 1's files must be spared here, although version 2's manifest is the one in use.
  EXPECT_EQ(Finish(package->ClearUnusedCache()), "");
  EXPECT_EQ(VersionWithoutServer(), "1");

  // The same assets under a new name: every bundle is already cached, so no download follows that
  // could cause the manifest to be kept.
  publisher.Publish(AssetsOf("1"), "1-again", folder / "cdn");
  ASSERT_EQ(UpdateManifest("1-again"), "");
  ASSERT_EQ(Launch(), "");
  EXPECT_EQ(package->Manifest()->version, "1-again") << "with nothing to download it is kept at once";
}

TEST_F(PackageUpdate, SurvivesEveryServerFault) {
  const std::string bundle = FileOf(second, TEXT);
  // Each row gives the text expected in the error when the fault hits the bundle, the manifest or
  // the version file; a null means that pair is not tried.
  const struct {
    ServerFault fault;
    const char *ofBundle, *ofManifest, *ofVersion;
  } cases[] = {
      {ServerFault::NotFound, "404", "404", "404"},
      {ServerFault::InternalError, "500", "500", "500"},
      {ServerFault::CutBody, "bytes", "bytes", "bytes"},
      {ServerFault::ShortBody, "bytes in place of", "signature", "not a plain name"},
      {ServerFault::FlippedByte, "SHA-256", "signature", nullptr},
      {ServerFault::EndlessBody, "longer than", "longer than", "longer than"},
      {ServerFault::Stall, "Nothing arrived", "Nothing arrived", "Nothing arrived"},
      {ServerFault::Trickle, "Less than 1024 bytes a second", "Less than 1024 bytes a second", nullptr},
  };
  for (const auto& [fault, ofBundle, ofManifest, ofVersion] : cases) {
    const std::pair<std::string, const char*> targets[] = {
        {bundle, ofBundle}, {MANIFEST_2, ofManifest}, {VERSION_FILE, ofVersion}};
    for (const auto& [file, reason] : targets) {
      if (!reason) continue;
      SCOPED_TRACE(NkBase::EnumName(fault) + " of " + file);
      BackToVersion1();
      server.Break(file, fault);
      // These two faults have to wait the timeout out, so it is short for them. A minute for the
      // rest keeps a slow run from ending in a timeout instead of the expected error.
      options.stallTimeout = fault == ServerFault::Stall || fault == ServerFault::Trickle ? 1s : 1min;
      // Bytes that came just before a stall would make it a low rate, not nothing, depending on timing.
      options.minimumRate = fault == ServerFault::Trickle ? PackageOptions{}.minimumRate : 0;
      EXPECT_THAT(Update(), AllOf(HasSubstr(file), HasSubstr(reason)));
      // No partial file may remain, and the broken bundle must not appear under its final name.
      EXPECT_THAT(CachedFiles(), Each(AllOf(EndsWith(".bundle"), Ne(bundle))));
      EXPECT_EQ(VersionWithoutServer(), "1");

      server.Heal();
      server.TakeRequests();
      options.stallTimeout = 1min;
      EXPECT_EQ(Update(), "");
      // Bundles come one at a time, code first. If the text broke, the code is already cached and
      // one request is left; if the manifest or version file broke, both bundles are still to
      // come.
      EXPECT_THAT(server.TakeRequests(".bundle"), SizeIs(file == bundle ? 1 : 2));
      EXPECT_EQ(VersionWithoutServer(), "2");
    }
  }
}

TEST_F(PackageUpdate, RefusesAManifestThatIsNotTheOneAskedFor) {
  // Signs again with the publisher's own key, so the refusal has to come from the contents and not
  // from the signature.
  const auto changed = [&](auto change) {
    PackageManifest manifest = second;
    change(manifest);
    return manifest.Sign(publisher.options.privateKey);
  };
  // A stranger's signature, an empty file, an older manifest served under the new name, another
  // package's manifest, and a bundle name that leads out of its folder.
  const std::pair<NkBase::Bytes, const char*> cases[] = {
      {second.Sign(Ed25519::NewPrivateKey()), "signature"},
      {{}, "signature"},
      {first.Sign(publisher.options.privateKey), "manifest of QEngine 1"},
      {changed([](PackageManifest& m) { m.package = "Other"; }), "manifest of Other 2"},
      {changed([](PackageManifest& m) { m.bundles[0].name = "../escaped"; }), "plain name"},
  };
  for (const auto& [file, reason] : cases) {
    ReplaceFile(folder / "cdn" / MANIFEST_2, file);
    EXPECT_THAT(Update(), AllOf(HasSubstr(MANIFEST_2), HasSubstr(reason)));
    // The refused manifest must not replace the one that was loaded at launch.
    EXPECT_EQ(package->Manifest()->version, "1");
    EXPECT_THAT(server.TakeRequests(".bundle"), IsEmpty());
  }
}

TEST_F(PackageUpdate, RefusesAVersionThatCouldSteerAPath) {
  // Each name is tried twice: passed in directly, and read from the server's version file.
  for (const char* version : {"../2", "a/b", "a\\b", "..", "2?x", "2#", "%2e%2e", ""}) {
    EXPECT_THAT(UpdateManifest(version), HasSubstr("not a plain name")) << version;
    ReplaceFile(folder / "cdn" / VERSION_FILE, ToBytes(std::string(version) + "\n"));
    EXPECT_THAT(Update(), HasSubstr("not a plain name")) << version;
  }
  // Covers the whole loop: a bad name is refused before any manifest is requested with it.
  EXPECT_THAT(server.TakeRequests(".manifest"), IsEmpty());
}

TEST_F(PackageUpdate, RetriesAFileThenStopsTheOthersAndReportsOnce) {
  ASSERT_EQ(UpdateManifest("2"), "");
  server.Break(FileOf(second, CODE), ServerFault::FlippedByte);
  server.Break(FileOf(second, TEXT), ServerFault::Stall);
  // The code fails on all its attempts, one and three retries, which makes four requests. Giving
  // up on it must also end the text's stalled transfer.
  EXPECT_THAT(Download(2, 3), HasSubstr(FileOf(second, CODE)));
  EXPECT_THAT(server.TakeRequests(FileOf(second, CODE)), SizeIs(4));
  EXPECT_THAT(CachedFiles(), AreTheFilesOf(first)) << "the stalled transfer is over, and its file gone";

  server.Heal();
  // The fault lasts for three requests, so the fourth and last attempt gets the whole file.
  server.Break(FileOf(second, CODE), ServerFault::CutBody, 3);
  const auto downloader = package->CreateDownloader(2, 3);
  downloader->Begin();
  EXPECT_EQ(Finish(downloader), "");
  EXPECT_EQ(downloader->Progress(), 1);
}

TEST_F(PackageUpdate, FinishesOverALinkThatIsBelowTheFloorForEachFileButNotForAll) {
  // Ten files at once over 8 KiB a second: each brings less than 1 KiB a second, all of them far more.
  AssetFiles assets;
  for (int part = 0; part < 10; ++part) {
    // Ten files of 12 KiB take about 15 seconds at 8 KiB a second, well beyond the stall timeout
    // of 3. Each is filled with its own number, so a mix-up would show.
    assets[NkBase::Format("Assets/Part{0}/Data.bytes", part)] =
        NkBase::Bytes(12 << 10, static_cast<std::uint8_t>(part));
  }
  publisher.Publish(assets, "3", folder / "cdn");
  const SlowLink link(folder / "cdn", 8 << 10);
  options.hostUrl = link.Url();
  options.stallTimeout = 3s;
  ASSERT_EQ(Launch(), "");
  ASSERT_EQ(UpdateManifest("3"), "");
  ASSERT_EQ(Download(10, 3), "");
  for (const auto& [location, file] : assets) EXPECT_EQ(package->Read(location), file);
}

TEST_F(PackageUpdate, EndsATrickleBesideFastFilesWithinItsRetries) {
  options.stallTimeout = 1s;
  ASSERT_EQ(Launch(), "");
  ASSERT_EQ(UpdateManifest("2"), "");
  server.Break(FileOf(second, TEXT), ServerFault::Trickle);
  // Two retries make three requests. The code bundle arriving quickly alongside must not excuse
  // the trickle for good.
  EXPECT_THAT(Download(3, 2),
              AllOf(HasSubstr(FileOf(second, TEXT)), HasSubstr("Less than 1024 bytes a second")));
  EXPECT_THAT(server.TakeRequests(FileOf(second, TEXT)), SizeIs(3));
}

TEST_F(PackageUpdate, TakesAManifestThatKeepsComingForLongerThanItsTimeout) {
  // Twice the floor, so that the manifest takes four seconds or more against a timeout of one.
  const SlowLink link(folder / "cdn", 256, 64);
  options.hostUrl = link.Url();
  // The link's 256 bytes a second are below the usual floor of 1024, so the floor is lowered to
  // keep the rate check from ending the transfer.
  options.minimumRate = 128;
  ASSERT_EQ(Launch(), "");
  // Guards the premise: more than 1024 bytes at 256 a second take over four seconds. A smaller
  // manifest could arrive within the timeout and prove nothing.
  ASSERT_GT(fs::file_size(folder / "cdn" / MANIFEST_2), 4 * 256);
  EXPECT_EQ(Finish(package->UpdateManifest("2", 1s)), "");
  EXPECT_EQ(package->Manifest()->version, "2");
}

TEST_F(PackageUpdate, AManifestTimeoutOfZeroOrLessLeavesTheOptionsStallWindow) {
  // Taken literally, either value would end the request at once. The second round asks for the
  // version already in use, which must succeed too.
  for (const auto timeout : {0s, -1s}) {
    EXPECT_EQ(Finish(package->UpdateManifest("2", timeout)), "") << timeout.count();
    EXPECT_EQ(package->Manifest()->version, "2");
  }
}

TEST_F(PackageUpdate, ShutdownEndsAStalledDownload) {
  ASSERT_EQ(UpdateManifest("2"), "");
  server.Break(FileOf(second, CODE), ServerFault::Stall);
  package->CreateDownloader(1, 3)->Begin();
  // Waits until the server has seen the request, so that the shutdown meets a transfer under way.
  ASSERT_TRUE(StepUntil([&] { return !server.TakeRequests(".bundle").empty(); }));
  Restart();
  EXPECT_THAT(CachedFiles(), AreTheFilesOf(first));
  EXPECT_EQ(VersionWithoutServer(), "1");
}

TEST_F(PackageUpdate, FlushesEachFileBeforeAnythingReliesOnIt) {
  const DiskFaults disk;
  ASSERT_EQ(Update(), "");
  // Flushing before the rename means a final name never stands for unwritten contents. The
  // bundles' folder is flushed before the manifest that refers to them is written, and version 1's
  // code and text are removed only at the end.
  EXPECT_THAT(disk.Calls(),
              ElementsAre("create", "write", "flush", "rename",           // a bundle
                          "create", "write", "flush", "rename", "flush",  // another; their folder
                          "create", "write", "flush", "rename", "flush",  // the manifest
                          "flush", "remove", "remove"));
}

TEST_F(PackageUpdate, SurvivesAWriteFailureOrAKillAtEveryStep) {
  std::size_t steps = 0;
  {
    // A run without faults counts the disk calls, so that the loop below can fail at each of them.
    const DiskFaults disk;
    ASSERT_EQ(Update(), "");
    steps = disk.Calls().size();
  }
  for (std::size_t step = 0; step < steps; ++step) {
    // The first range fails a single call, like a passing write error; the second fails every call
    // from there on, as if the process had been killed.
    for (const std::size_t last : {step, DiskFaults::NEVER}) {
      SCOPED_TRACE(Message() << "calls " << step << " to " << last);
      BackToVersion1();
      {
        const DiskFaults disk(step, last);
        EXPECT_THAT(Update(), AllOf(HasSubstr("No space left"), HasSubstr(options.cacheFolder.native())));
        Finish(package->ClearUnusedCache());  // whatever it makes of it, it must do no harm
      }
      // Either is right, depending on whether the new manifest was kept before the fault; a
      // mixture or nothing at all is not.
      EXPECT_THAT(VersionWithoutServer(), AnyOf("1", "2"));

      std::vector<std::string> missing = {FileOf(second, CODE), FileOf(second, TEXT)};
      std::erase_if(missing, [&](const std::string& file) { return fs::exists(Cached(file)); });
      server.TakeRequests();
      EXPECT_EQ(Update(), "");
      // Bundles that survived must not be fetched again. The order counts too: one download at a
      // time asks for the code before the text.
      EXPECT_EQ(server.TakeRequests(".bundle"), missing);
      EXPECT_EQ(VersionWithoutServer(), "2");
      EXPECT_THAT(CachedFiles(), AreTheFilesOf(second));
    }
  }
}

TEST_F(PackageUpdate, AnotherAppVersionNeverSeesTheCacheWhereverItsClearingStops) {
  options.appVersion = "1.1";
  std::size_t step = 0;
  // Each round moves the fault one call later, until a launch gets through without an error. The
  // initial text only lets the loop start.
  for (std::string error = "none yet"; !error.empty(); ++step) {
    BackToVersion1();
    {
      const DiskFaults disk(step);
      error = Launch();
    }
    // This second launch has a working disk and must complete the clearing that the first one left
    // unfinished.
    EXPECT_EQ(VersionWithoutServer(), "none") << step;
    EXPECT_THAT(CachedFiles(), IsEmpty()) << step;
  }
  // The successful round is counted as well, so this requires at least five rounds that failed.
  EXPECT_GT(step, 5u);
}

TEST_F(PackageUpdate, FindsDamageAsTheLevelSaysAndAlwaysInCode) {
  const auto cut = [](const fs::path& path) { fs::resize_file(path, 5); };
  const auto lose = [](const fs::path& path) { fs::remove(path); };
  // Low notices a missing file, Middle also a wrong size, High also changed contents. Code has its
  // contents checked at every level.
  const struct {
    VerifyLevel level;
    void (*damage)(const fs::path&);
    const char* asset;
    bool foundAtLaunch;
  } cases[] = {
      {VerifyLevel::Low, lose, TEXT, true},
      {VerifyLevel::Low, cut, TEXT, false},
      {VerifyLevel::Middle, cut, TEXT, true},
      {VerifyLevel::Middle, FlipLastByte, TEXT, false},
      {VerifyLevel::High, FlipLastByte, TEXT, true},
      {VerifyLevel::Low, FlipLastByte, CODE, true},
      {VerifyLevel::Middle, FlipLastByte, CODE, true},
  };
  for (const auto& [level, damage, asset, foundAtLaunch] : cases) {
    SCOPED_TRACE(Message() << asset << " at level " << static_cast<int>(level));
    BackToVersion1();
    damage(Cached(FileOf(first, asset)));
    options.verifyLevel = level;
    ASSERT_EQ(Launch(), "");
    EXPECT_EQ(package->NeedsDownload(asset), foundAtLaunch);
    // Damage missed at launch has to be found by the read itself; either way the right contents
    // come back after a single request.
    EXPECT_EQ(Await(package->ReadAsync(asset)), AssetsOf("1")[asset]);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(FileOf(first, asset)));
  }
}

TEST_F(PackageUpdate, NeverHandsOutCodeThatWasChangedAfterItPassed) {
  const AssetFiles assets = {{CODE, NkBase::Bytes(100'000, 1)}};  // more than an open file buffers
  // The path is worked out before the update, as the manifest alone tells the file's name.
  const fs::path path = Cached(FileOf(publisher.Publish(assets, "3", folder / "cdn"), CODE));
  ASSERT_EQ(Update(), "");
  ASSERT_EQ(package->Read(CODE), assets.at(CODE));

  // The bundle has passed once and may still be open, so the next read has to check the bytes
  // again.
  FlipLastByte(path);
  EXPECT_THAT([&] { package->Read(CODE); }, ThrowsMessage<PackageError>(HasSubstr("not the publisher's")));
  EXPECT_TRUE(package->NeedsDownload(CODE));
}

TEST_F(PackageUpdate, ChecksABundleThatFailsAReadInTheBackgroundAndReadsNothingOfItMeanwhile) {
  const fs::path path = Cached(FileOf(first, TEXT));
  const auto leave = [](const fs::path&) {};
  const auto rightKey = options.decryption;
  // With a wrong key the file is intact but unreadable, so its check passes and nothing should be
  // fetched.
  const auto wrongKey = std::make_shared<NkPlatform::TestFileStreamDecryption>(publisher.keys.bundleKey ^ 1);
  const struct {
    void (*damage)(const fs::path&);
    std::shared_ptr<const IBundleDecryption> decryption;
    bool damaged;
  } cases[] = {{FlipLastByte, rightKey, true}, {leave, wrongKey, false}};
  for (const auto& [damage, decryption, damaged] : cases) {
    SCOPED_TRACE(damaged ? "damaged" : "sound, but not readable with that key");
    BackToVersion1();
    damage(path);
    options.verifyLevel = VerifyLevel::Low;  // so that a read is the first to meet the damage
    options.decryption = decryption;
    ASSERT_EQ(Launch(), "");

    EXPECT_THROW(package->Read(TEXT), PackageError);
    // Must follow the failed read directly: letting the engine run in between could finish the
    // check that it started.
    EXPECT_THAT([&] { package->Read(TEXT); }, ThrowsMessage<PackageError>(HasSubstr("being checked")));
    EXPECT_TRUE(package->NeedsDownload(TEXT));
    // Waits for the check's outcome, then fetches the damaged file again or tries the sound one,
    // which still fails with the wrong key.
    const auto read = package->ReadAsync(TEXT);
    if (damaged) {
      EXPECT_EQ(Await(read), ToBytes("story 1"));
    } else {
      EXPECT_THROW(Await(read), PackageError);
    }
    EXPECT_THAT(server.TakeRequests(), SizeIs(damaged ? 1 : 0));
    EXPECT_FALSE(package->NeedsDownload(TEXT)) << "fetched again, or back in use";
  }
}

TEST_F(PackageUpdate, FetchesABundleThatAReadFindsDamagedAgainWhateverEndsItsCheck) {
  const std::string file = FileOf(first, TEXT);
  // In the first case the check runs and finds the damage; in the second its digest fails, which
  // must lead to a new download as well.
  const struct {
    std::size_t failedDigests;  // the check's is the first
    const char* logged;
  } cases[] = {{0, "damaged"}, {1, "The cryptography library failed."}};
  for (const auto& [failedDigests, logged] : cases) {
    SCOPED_TRACE(logged);
    BackToVersion1();
    FlipLastByte(Cached(file));
    options.verifyLevel = VerifyLevel::Low;  // so that a read is the first to meet the damage
    ASSERT_EQ(Launch(), "");
    ClearLog();

    // Created after the launch, so that the launch's own digests are not counted.
    const DigestFaults digests(failedDigests);
    // Only the first read should cause a request and a warning; the other two must find the
    // repaired file.
    for (int read = 0; read < 3; ++read)
      EXPECT_EQ(Await(package->ReadAsync(TEXT)), ToBytes("story 1")) << read;
    EXPECT_THAT(server.TakeRequests(), ElementsAre(file));
    EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre(AllOf(HasSubstr(file), HasSubstr(logged))));
  }
}

TEST_F(PackageUpdate, AReadThatOutlastsItsManifestWaitsForTheCheckOfTheBundleItBeganWith) {
  const auto held = std::make_shared<HeldOpens>(options.decryption, 2);
  options.decryption = held;
  ASSERT_EQ(Launch(), "");
  // Both reads begin under version 1 and are held as opens 0 and 1.
  const auto opening = package->ReadAsync(TEXT);
  const auto failing = package->ReadAsync(TEXT);
  ASSERT_EQ(UpdateManifest("2"), "");
  ASSERT_EQ(Download(), "");  // so that the text of version 2 is there to be read

  held->Fail(1);  // puts version 1's text bundle under a check
  // This open succeeds while the check is still running, so its read has to wait for the result.
  held->Finish(0);
  EXPECT_THROW(Await(failing), PackageError);
  // Version 1's file is sound, so the read gives its text and not "story 2".
  EXPECT_EQ(Await(opening), ToBytes("story 1"));
}

TEST_F(PackageUpdate, AForgedKeptManifestCountsAsNone) {
  // The contents are right and only the signing key is not, so the signature alone must rule it
  // out.
  ReplaceFile(options.cacheFolder / "Kept.manifest", first.Sign(Ed25519::NewPrivateKey()));
  EXPECT_EQ(VersionWithoutServer(), "none");
  EXPECT_NE(Finish(package->ClearUnusedCache()), "");
  EXPECT_EQ(Update(), "");
  // Two requests and not three: the art was still cached, so the failed clean-up above did not
  // remove it.
  EXPECT_THAT(server.TakeRequests(".bundle"), SizeIs(2));
  EXPECT_EQ(VersionWithoutServer(), "2");
}

TEST_F(PackageUpdate, BuiltInFilesAreNotFetchedAndOutlastTheCache) {
  publisher.Publish(AssetsOf("0"), "0", options.builtInFolder);
  fs::remove_all(options.cacheFolder);
  EXPECT_EQ(VersionWithoutServer(), "0");
  EXPECT_EQ(Update(), "");
  // The art has the same file name in both versions, so the built-in copy serves version 2 and is
  // not cached.
  EXPECT_THAT(CachedFiles(), UnorderedElementsAre(FileOf(second, CODE), FileOf(second, TEXT)));
  EXPECT_EQ(VersionWithoutServer(), "2");

  {
    const DiskFaults disk(0);
    // Clearing fails at its first disk call, and the built-in art must stay usable regardless.
    EXPECT_NE(Finish(package->ClearCache()), "");
    EXPECT_FALSE(package->NeedsDownload(ART));
  }
  EXPECT_EQ(Finish(package->ClearCache()), "");
  EXPECT_THAT(CachedFiles(), IsEmpty());
  // Version 2's manifest is still in use after the clearing, so its code has to be fetched again,
  // while the next launch falls back to the built-in version 0.
  EXPECT_TRUE(package->NeedsDownload(CODE));
  EXPECT_FALSE(package->NeedsDownload(ART));
  EXPECT_EQ(VersionWithoutServer(), "0");
}

TEST_F(PackageUpdate, CleanUpSparesWhatWasFetchedForTheBuiltInVersionWhileNoneIsKept) {
  const PackageManifest builtIn = publisher.Publish(AssetsOf("1"), "1", options.builtInFolder);
  // Leaves the built-in version whole only together with the code and text in the cache.
  for (const char* asset : {CODE, TEXT}) fs::remove(options.builtInFolder / FileOf(builtIn, asset));
  fs::remove(options.cacheFolder / "Kept.manifest");  // as a kill just before it was kept leaves it
  ASSERT_EQ(VersionWithoutServer(), "1");

  ASSERT_EQ(UpdateManifest("2"), "");
  // Version 2 is in use but not complete, so removing version 1's cached files now would leave no
  // version that can start.
  EXPECT_EQ(Finish(package->ClearUnusedCache()), "");
  EXPECT_EQ(VersionWithoutServer(), "1");
}

TEST_F(PackageUpdate, StaysReadableWhileItIsInitialisedAgain) {
  const auto again = package->Initialize(options);
  // The read comes first in the condition, so it is made at every step, including those before the
  // initialisation is done.
  EXPECT_TRUE(StepUntil([&] { return package->Read(TEXT) == ToBytes("story 1") && again->IsDone(); }));
}

TEST_F(PackageUpdate, OperationsThatOverlapTakeTurns) {
  package = std::make_shared<Package>("QEngine");
  package->Initialize(options);
  const auto update = package->UpdateManifest("2", 1min);
  // Started last, so its end implies that the initialisation and the update before it are over.
  EXPECT_EQ(Finish(package->ClearCache()), "");
  EXPECT_TRUE(update->Succeeded());
  // The cache was cleared after version 2 came into use, so all three of its bundles are missing.
  EXPECT_EQ(package->CreateDownloader(1, 0)->TotalCount(), 3);
}

TEST_F(PackageUpdate, ReadsThroughTheOffsetAndManifestServices) {
  publisher.options.encryption = std::make_shared<NkPlatform::TestFileOffsetEncryption>();
  publisher.options.manifestProcess = std::make_shared<NkPlatform::TestProcessManifest>("abc");
  // The bundles come out in this order of paths reversed: the art first and plain, the other
  // second and scrambled.
  const AssetFiles assets = {{"Assets/testres3/Deep/A.txt", ToBytes("moved")}, {ART, ToBytes("left alone")}};
  const PackageManifest manifest = publisher.Publish(assets, "3", folder / "cdn");
  EXPECT_THAT(manifest.bundles,
              ElementsAre(Field(&BundleInfo::scrambled, false), Field(&BundleInfo::scrambled, true)));
  // The published manifest has been processed, so without the matching restore service its
  // signature does not fit.
  EXPECT_THAT(Update(), HasSubstr("signature"));

  options.decryption = std::make_shared<NkPlatform::TestFileOffsetDecryption>();
  options.manifestRestore = std::make_shared<NkPlatform::TestRestoreManifest>("abc");
  ASSERT_EQ(Update(), "");
  for (const auto& [location, file] : assets) EXPECT_EQ(Await(package->ReadAsync(location)), file);
  ASSERT_EQ(Launch(), "");
  for (const auto& [location, file] : assets) EXPECT_EQ(package->Read(location), file);
}

}  // namespace
}  // namespace NkTest

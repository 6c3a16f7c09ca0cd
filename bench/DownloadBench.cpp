/*
 * Times the download of a packed version from a loopback server, once through Package and once
 * through curl. Both sides fetch the same bundles from one shared Origin into a freshly emptied
 * folder, with the same limit on parallel transfers. Ours drives the engine at 60 frames a second
 * and also records the longest frame and the memory growth. Baseline adds hashing and a sync to
 * curl.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include "bench/Ratio.h"
#include "host/engine/Engine.h"
#include "host/engine/Files.h"
#include "host/packages/Crypto.h"
#include "host/packages/Package.h"
#include "sample/services/ContentDelivery.h"
#include "sample/services/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/Packer.h"

namespace NkBench {
namespace {

using namespace NkHost;

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Each asset gets 268435456 / 200 = 1342177 bytes, rounded down, so together they fall 56 bytes
// short of TOTAL_SIZE. The check in Ours therefore needs the packed bundles to add at least that
// much.
constexpr std::size_t BUNDLE_COUNT = 200, TOTAL_SIZE = 256 << 20;
constexpr int PARALLEL_COUNT = 10;
constexpr Duration FRAME = Duration(std::chrono::seconds(1)) / 60;

/// A packed version on a loopback server, which both sides fetch.
struct Origin {
  Origin() {
    // The default seed gives the same assets on every run.
    std::mt19937 random;
    NkBase::Bytes asset(TOTAL_SIZE / BUNDLE_COUNT);
    for (std::size_t i = 0; i < BUNDLE_COUNT; ++i) {
      // Passed by reference so that the generator's state advances from asset to asset; a copy
      // would fill them all with the same bytes.
      std::ranges::generate(asset, std::ref(random));
      ReplaceFile(folder / "input" / std::to_string(i) / "Asset.bytes", asset);
    }
    manifest = NkPack::Pack(
        {.input = folder / "input", .output = folder / "cdn", .version = "1", .privateKey = privateKey});
    fs::remove_all(folder / "input");
    ReplaceFile(folder / "data/Preferences.json", NkBase::AsBytes("{}"));
  }

  /// An empty folder, with nothing left for the disk to do about its earlier content.
  fs::path Destination() const {
    fs::remove_all(folder / "download");
    fs::create_directory(folder / "download");
    sync();
    return folder / "download";
  }

  // The order of these members matters: the server's routes use the folder, which must be made
  // before it and destroyed after it. The server starts before the constructor's body has packed
  // anything.
  NkTest::TemporaryFolder folder;
  std::string privateKey = Ed25519::NewPrivateKey();
  PackageManifest manifest;
  NkSample::LoopbackServer server{
      [this](httplib::Server& routes) { NkSample::AddContentDelivery(routes, "", folder / "cdn"); }};
};

const Origin& TheOrigin() {
  // Built on the first call and then shared, so packing happens once per process and outside the
  // timed parts.
  static const Origin origin;
  return origin;
}

double ResidentMebibytes() {
  double size = 0, resident = 0;
  // The second field counts resident pages: 25600 pages of 4096 bytes are 100 MiB.
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * getpagesize() / (1 << 20);
}

// The worst of all rounds. The memory includes the server's.
double s_LongestFrame = 0, s_MemoryGrowth = 0;

void RunFrames(Engine& engine, const std::shared_ptr<PackageOperation>& operation) {
  const double before = ResidentMebibytes();
  // The due time advances by whole frames from the start, so after a slow step the next ones
  // follow without sleeping until they catch up.
  for (Clock::time_point due = Clock::now(); !operation->IsDone(); due += FRAME) {
    std::this_thread::sleep_until(due);
    // Read after the sleep, so that only the step itself counts as frame time.
    const Clock::time_point start = Clock::now();
    engine.Step(FRAME);
    s_LongestFrame = std::max(s_LongestFrame, Seconds(Clock::now() - start).count());
    s_MemoryGrowth = std::max(s_MemoryGrowth, ResidentMebibytes() - before);
  }
  if (!operation->Succeeded()) throw std::runtime_error(operation->Error());
}

void Ours(benchmark::State& state) {
  const Origin& origin = TheOrigin();
  Engine engine({.persistentDataPath = origin.folder / "data"});
  const auto package = std::make_shared<Package>(origin.manifest.package);
  // Setup runs untimed, but its frames still count toward the longest frame and the memory growth.
  RunFrames(engine, package->Initialize({.cacheFolder = origin.Destination(),
                                         .hostUrl = origin.server.Url(),
                                         .publicKey = Ed25519::PublicKeyOf(origin.privateKey)}));
  RunFrames(engine, package->UpdateManifest(origin.manifest.version, std::chrono::minutes(1)));
  malloc_trim(0);  // or memory that an earlier round freed would hide this one's

  for ([[maybe_unused]] auto _ : state) {
    const Clock::time_point start = Clock::now();
    const auto downloader = package->CreateDownloader(PARALLEL_COUNT, 0);
    // The folder is emptied once per call and not per iteration, so this stops a round that would
    // find bundles already cached.
    if (downloader->TotalBytes() < TOTAL_SIZE) throw std::logic_error("The cache was not empty.");
    downloader->Begin();
    RunFrames(engine, downloader);
    state.SetIterationTime(Seconds(Clock::now() - start).count());
  }
  state.counters["longest frame ms"] = s_LongestFrame * 1000;
  state.counters["memory growth MiB"] = s_MemoryGrowth;
}

void Baseline(benchmark::State& state) {
  const Origin& origin = TheOrigin();
  // With --fail an HTTP error fails the command, and --noproxy keeps a proxy set in the
  // environment out of the loopback transfer.
  std::string command = "cd '" + origin.Destination().native() +
                        "' && curl --fail --no-progress-meter --noproxy '*' --remote-name-all --parallel"
                        " --parallel-immediate --parallel-max " +
                        std::to_string(PARALLEL_COUNT);
  for (const BundleInfo& bundle : origin.manifest.bundles) {
    command += " " + origin.server.Url() + "/" + bundle.FileName();
  }
  // Chained with && so that a failure in any step reaches the exit status. The hashes are computed
  // for their cost and then thrown away.
  command += " && openssl dgst -sha256 *.bundle >/dev/null && sync *.bundle";

  for ([[maybe_unused]] auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) throw std::runtime_error("curl, openssl or sync failed");
    state.SetIterationTime(Seconds(Clock::now() - start).count());
  }
}

const Registration DOWNLOAD({"download", 1.3, Ours, Baseline, 5, true});

}  // namespace
}  // namespace NkBench

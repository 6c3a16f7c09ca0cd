/*
 * Checks two helpers for bundles: XOR scrambling with a repeated key, and a tracker that notes
 * which assets and bundles are used in which named step. The scrambling tests write files and read
 * them back through the stream or the decryption service. The tracker tests record uses under a
 * current step, then read snapshots, name lists or exported files.
 */
#include <numeric>

#include "host/engine/Files.h"
#include "platform/resource/BundleScrambling.h"
#include "platform/resource/BundleStream.h"
#include "platform/resource/BundleUsageTrackerService.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace NkPlatform;
using namespace testing;
using NkBase::Bytes;
using NkBase::ToBytes;

using Scrambling = EngineTest;
using BundleUsage = EngineTest;

TEST(XorCrypto, RepeatsItsKey) {
  // Zero bytes show the key itself. The seventh byte meets 'a' again, and 1 ^ 0x61 is 0x60, the
  // backtick.
  EXPECT_EQ(XorCrypto::Crypto(Bytes{0, 0, 0, 0, 0, 0, 1}, "abc"), ToBytes("abcabc`"));
  EXPECT_THAT([] { XorCrypto::Crypto(Bytes{1}, ""); },
              ThrowsMessage<std::invalid_argument>("Key cannot be null or empty"));
}

TEST_F(Scrambling, AStreamUnscramblesOnlyWhatItReads) {
  Bytes plain(3000);
  // The bytes count up and wrap at 256, so a block read from the wrong offset would mostly show.
  std::iota(plain.begin(), plain.end(), 0);
  ReplaceFile(folder / "plain", plain);
  const EncryptedBundle encrypted = TestFileStreamEncryption(0x5A).Encrypt({.path = folder / "plain"});
  EXPECT_EQ(encrypted.data, XorCrypto::Crypto(plain, Bytes{0x5A}));
  ReplaceFile(folder / "scrambled", encrypted.data);

  BundleStream stream(folder / "scrambled", 0x5A);
  Bytes read(3072);
  EXPECT_EQ(stream.Read(std::span(read).subspan(0, 1024)), 1024u);
  EXPECT_EQ(stream.Read(std::span(read).subspan(1024, 1024)), 1024u);
  // 3000 bytes less two blocks of 1024 leave 952, so the last read is short.
  EXPECT_EQ(stream.Read(std::span(read).subspan(2048, 1024)), 952u);
  // Pads the expected bytes with 72 zeros. The stream must leave that end of the buffer untouched,
  // since unscrambling it would turn the zeros into the key.
  plain.resize(read.size());
  EXPECT_EQ(read, plain);
}

TEST_F(Scrambling, TheFallbackTakesAFileThatWasStoredUnscrambled) {
  const Bytes bundle = Bundle::Build({{"a", ToBytes("text")}});
  const BundleFile file = {"name", folder / "bundle", Bundle::Checksum(bundle)};
  ReplaceFile(file.path, bundle);
  const TestFileStreamDecryption decryption(0x5A);
  // Unscrambling a plain file garbles it, so the normal way throws, while the fallback reads the
  // same file as it stands.
  EXPECT_THROW(decryption.LoadBundle(file), NkBase::FormatError);
  EXPECT_EQ(decryption.LoadBundleFallback(file).bundle->Read("a"), ToBytes("text"));
}

TEST_F(BundleUsage, KeepsStepsApartAndInOrder) {
  // Asset "a" lies in two bundles with an empty name between them; any other asset has only the
  // empty name.
  BundleUsageTracker tracker([](const std::string&, const std::string& asset) {
    return asset == "a" ? std::vector<std::string>{"y", "", "Z"} : std::vector<std::string>{""};
  });
  tracker.BeginStep("battle");
  tracker.RecordAssetUsed("P", "B", nullptr, "");
  tracker.RecordAssetUsed("P", "", nullptr, "");
  // "Menu" is not the current step, so this ends nothing and "a" is still recorded under "battle".
  tracker.EndStep("Menu");
  tracker.RecordAssetUsed("P", "a", nullptr, "");
  // With a step name in front the use goes to that step, and the current one does not change.
  tracker.RecordAssetUsed("Menu", "P", "c", nullptr, "");

  const BundleUsageStepSnapshot battle = tracker.GetStepSnapshot("battle");
  const auto inBundle = [](const char* name) { return Field(&BundleUsageRecord::BundleName, name); };
  // Names are sorted without regard to case (a, B and y, Z), but records by character code, where
  // Z comes before y. The empty asset name left no record, and the empty bundle name is kept only
  // for "B", which has no other.
  EXPECT_THAT(battle.AssetNames, ElementsAre("a", "B"));
  EXPECT_THAT(battle.BundleNames, ElementsAre("y", "Z"));
  EXPECT_THAT(battle.Records, ElementsAre(inBundle(""), inBundle("Z"), inBundle("y")));
  EXPECT_THAT(tracker.GetStepNames(), ElementsAre("battle", "Menu"));

  // Clearing the current step also makes "Default" current again and takes its names out of the
  // totals.
  tracker.ClearStep("battle");
  EXPECT_EQ(tracker.CurrentStepName(), "Default");
  EXPECT_THAT(tracker.GetStepNames(), ElementsAre("Menu"));
  EXPECT_THAT(tracker.GetAllAssetNames(), ElementsAre("c"));
  EXPECT_THAT(tracker.GetAllBundleNames(), IsEmpty());

  tracker.BeginStep("Menu");
  tracker.EndStep("Menu");
  EXPECT_THAT(tracker.GetStepNames(), ElementsAre("Default", "Menu"));
}

TEST_F(BundleUsage, ExportsAStep) {
  // Moves the clock to half a second, which is the Time of 0.5 in the exported record.
  Step(1, 500ms);
  BundleUsageTrackerService::StartTracking("Battle", true);
  for (const char* asset : {"b", "a"}) BundleUsageTrackerService::RecordAssetUsed("None", asset, {}, "Kind");
  BundleUsageTrackerService::ExportStep("Battle", folder / "out");

  EXPECT_EQ(ReadTextFile(folder / "out/Battle_assets.txt"), "a\nb");
  EXPECT_EQ(ReadTextFile(folder / "out/Battle_bundles.txt"), "");
  std::string json = ReadTextFile(folder / "out/Battle_usage.json").value();
  // The product is above zero only if both line breaks and spaces were removed. The file is
  // therefore written with indentation, and the text can then be compared in compact form.
  EXPECT_GT(std::erase(json, '\n') * std::erase(json, ' '), 0u);
  EXPECT_THAT(json, StartsWith(R"({"StepName":"Battle","AssetNames":["a","b"],"BundleNames":[],"Records":[)"
                               R"({"StepName":"Battle","PackageName":"None","AssetName":"a","BundleName":"",)"
                               R"("AssetType":"","LoadKind":"Kind","InstanceId":0,"Time":0.5},)"));
  // The step name becomes part of the file names, so one that leads out of the folder is refused.
  EXPECT_THROW(BundleUsageTrackerService::ExportStep("../Battle", folder / "out"), std::invalid_argument);
}

}  // namespace
}  // namespace NkTest

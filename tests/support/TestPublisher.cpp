/*
 * Prepares a signing key and pack options for tests, and packs assets given in memory. The
 * constructor takes the sample's key file but replaces its public key, so that what WriteKeys
 * stores matches the signatures that Publish makes.
 */
#include "tests/support/TestPublisher.h"

#include "host/engine/Files.h"
#include "host/packages/Crypto.h"
#include "platform/resource/BundleScrambling.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

constexpr const char* KEYS_FILE = "Settings/PackageKeys.json";

}  // namespace

// The class declares keys before options, so keys.bundleKey is ready when the encryption is made.
TestPublisher::TestPublisher()
    : keys(NkPlatform::PackageKeys::Parse(
          NkHost::ReadTextFile(SourceFolder() / "sample/resources" / KEYS_FILE).value())),
      options{.channels = {"", "pellOversea"},
              .privateKey = NkHost::Ed25519::NewPrivateKey(),
              .encryption = std::make_shared<NkPlatform::TestFileStreamEncryption>(keys.bundleKey)} {
  keys.publicKey = NkHost::Ed25519::PublicKeyOf(options.privateKey);
}

void TestPublisher::WriteKeys(const std::filesystem::path& resources) const {
  NkHost::ReplaceFile(resources / KEYS_FILE, NkBase::AsBytes(keys.ToJson()));
}

NkHost::PackageManifest TestPublisher::Publish(const AssetFiles& assets, const std::string& version,
                                               const std::filesystem::path& output) const {
  // Removed on return, so each call packs just the assets it was given.
  const TemporaryFolder input;
  for (const auto& [location, file] : assets) NkHost::ReplaceFile(input / location, file);
  // A copy, so that the input, output and version of one call do not stay in options.
  NkPack::PackOptions pack = options;
  pack.input = input.Path();
  pack.output = output;
  pack.version = version;
  return NkPack::Pack(pack);
}

}  // namespace NkTest

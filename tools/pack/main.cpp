// pack keys    makes the publisher's key pair, and puts the public key into the app's settings
// pack build   packs a folder of assets as the content-delivery network is to hold it
#include <cstdio>
#include <utility>

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include "host/engine/Files.h"
#include "host/packages/Crypto.h"
#include "host/packages/PackageError.h"
#include "platform/resource/BundleScrambling.h"
#include "platform/resource/PackageKeys.h"
#include "tools/pack/Packer.h"

namespace NkPack {
namespace {

using NkHost::Ed25519;
using NkHost::PackageError;
using NkPlatform::PackageKeys;

// Both are paths. PackOptions::privateKey, in contrast, holds the key itself.
struct KeyFiles {
  std::string privateKey, settings;
};

std::string ReadText(const std::string& path) {
  auto text = NkHost::ReadTextFile(path);
  if (!text) throw PackageError(path, "There is no such file.");
  // Drops the line ends that close the file, such as the one MakeKeys writes after the key. "ab\n"
  // is cut at 1 + 1 = 2. If there is nothing but line ends, npos + 1 wraps to 0 and the whole text
  // goes.
  text->erase(text->find_last_not_of("\r\n") + 1);
  return *text;
}

// Can be run again: a key file that exists is kept, and its public key is written to the settings
// once more. The settings are read first, so a missing settings file stops the command before a
// key is made.
void MakeKeys(const KeyFiles& files) {
  PackageKeys keys = PackageKeys::Parse(ReadText(files.settings));
  // A key is never replaced: the apps that trust it could not be updated again.
  if (!std::filesystem::exists(files.privateKey)) {
    // Denies group and others access to files created with the default mode meanwhile. The mask
    // belongs to the whole process, so the former one is put back afterwards.
    const mode_t mask = umask(S_IRWXG | S_IRWXO);
    NkHost::ReplaceFile(files.privateKey, NkBase::AsBytes(Ed25519::NewPrivateKey() + '\n'));
    umask(mask);
  }
  // Read back from the file, so that a new key and an existing one take the same path.
  keys.publicKey = Ed25519::PublicKeyOf(ReadText(files.privateKey));
  NkHost::ReplaceFile(files.settings, NkBase::AsBytes(keys.ToJson()));
}

void Build(const KeyFiles& files, PackOptions options) {
  const PackageKeys keys = PackageKeys::Parse(ReadText(files.settings));
  options.privateKey = ReadText(files.privateKey);
  // Compared before Pack runs, so a key that does not match the settings leaves the output
  // untouched.
  if (Ed25519::PublicKeyOf(options.privateKey) != keys.publicKey) {
    throw PackageError(files.settings, "An app with these settings would refuse this key's signature.");
  }
  options.encryption = std::make_shared<NkPlatform::TestFileStreamEncryption>(keys.bundleKey);
  const NkHost::PackageManifest manifest = Pack(options);
  std::printf("%s %s: %zu assets in %zu bundles\n", manifest.package.c_str(), manifest.version.c_str(),
              manifest.assets.size(), manifest.bundles.size());
}

int Run(int argc, char** argv) {
  KeyFiles files;
  PackOptions options;
  // Each --tag or --depends takes two words and may be repeated. The pairs are collected here and
  // copied into the multimaps of the options after parsing.
  std::vector<std::pair<std::string, std::string>> tags, dependencies;
  bool builtIn = false;

  CLI::App app("Packs and signs a game's assets.", "pack");
  // Exactly one subcommand is accepted, so below, when keys was not parsed, build was.
  app.require_subcommand(1);
  CLI::App* keys = app.add_subcommand("keys", "Make a private key if there is none, and set its public key");
  CLI::App* build = app.add_subcommand("build", "Pack one version of a package");
  // Both commands fill the same two fields, which is harmless as just one of them is parsed.
  for (CLI::App* command : {keys, build}) {
    command->add_option("--private-key", files.privateKey, "The file of the signing key")->required();
    command->add_option("--settings", files.settings, "The app's Settings/PackageKeys.json")->required();
  }
  build->add_option("--input", options.input, "The folder that holds Assets/")->required();
  build->add_option("--output", options.output, "The folder that the server is to serve")->required();
  build->add_option("--version", options.version, "The package's version")->required();
  build->add_option("--package", options.package, "The package's name")->capture_default_str();
  build->add_option("--channel", options.channels, "The channels whose current version this becomes");
  build->add_flag("--built-in", builtIn, "The output is to be shipped inside the app");
  build->add_option("--tag", tags, "FOLDER TAG: tags the folder's bundle");
  build->add_option("--depends", dependencies, "FOLDER OTHER: the folder's assets need the other's");
  // On a parse error or a request for help, this macro prints the text and returns from Run with
  // CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  if (keys->parsed()) {
    MakeKeys(files);
  } else {
    // With no argument this appends an empty string, the name of the built-in channel.
    if (builtIn) options.channels.emplace_back();
    options.tags.insert(tags.begin(), tags.end());
    options.dependencies.insert(dependencies.begin(), dependencies.end());
    Build(files, std::move(options));
  }
  return 0;
}

}  // namespace
}  // namespace NkPack

// The handler covers the whole body, so an error such as a missing key file ends as one line on
// stderr and exit status 1.
int main(int argc, char** argv) try { return NkPack::Run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "pack: %s\n", error.what());
  return 1;
}

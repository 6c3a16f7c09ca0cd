/*
 * Checks the bundle and manifest formats, the packer as a library and as a program, and the test
 * server that delivers packages. The format tests start from one valid value and spoil it in a
 * single place at a time, so each refusal has one cause. The packer tests publish into temporary
 * folders and read the results back with the code the host uses.
 */
#include "host/engine/Files.h"
#include "host/packages/Bundle.h"
#include "host/packages/PackageError.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyServer.h"
#include "tests/support/TestPublisher.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;
using NkBase::Bytes;
using NkBase::FormatError;
using NkBase::ToBytes;

std::shared_ptr<Bundle> Load(const Bytes& bytes) {
  // Passes the matching checksum, so that a refusal comes from the content itself.
  return Bundle::LoadFromMemory(bytes, Bundle::Checksum(bytes));
}

TEST(Bundle, KeepsItsLayout) {
  using namespace std::string_view_literals;
  const Bytes bytes = Bundle::Build({{"b", ToBytes("xyz")}, {"a", {}}});
  // The entries were given as "b", "a" but are stored by name. The sv suffix keeps the zero bytes,
  // at which a plain C string would end.
  EXPECT_EQ(NkBase::AsText(bytes), "NKB1\2\0\0\0\1\0\0\0a\0\0\0\0\1\0\0\0b\3\0\0\0xyz"sv);
  EXPECT_EQ(Load(bytes)->Read("b"), ToBytes("xyz"));
  EXPECT_EQ(Load(bytes)->Read("a"), Bytes());
  EXPECT_THROW(Load(bytes)->Read("c"), FormatError);
  EXPECT_THROW(Bundle::LoadFromMemory(bytes, Bundle::Checksum(bytes) + 1), FormatError);
}

TEST(Bundle, RefusesAMalformedIndexEvenUnderTheRightChecksum) {
  const Bytes whole = Bundle::Build({{"a", ToBytes("one")}, {"b", ToBytes("two")}});
  // Tries every shorter length, from nothing to one byte missing.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Load(ToBytes(NkBase::ByteView(whole).first(size))), FormatError) << size;
  }
  // The mark, the count, a name's length, an entry's size, and a name that is then repeated.
  for (const auto& [position, value] : {std::pair(0, 'X'), {7, 127}, {11, 127}, {16, 127}, {12, 'b'}}) {
    Bytes changed = whole;
    // Positions 7, 11 and 16 hold the highest byte of little-endian 32-bit numbers, so 127 there
    // makes a count or size of more than 2,130 million. Position 12 turns the name "a" into a
    // second "b".
    changed[position] = value;
    EXPECT_THROW(Load(changed), FormatError) << position;
  }
}

TEST(PackageManifest, RefusesWhatIsIncompleteOrOutOfRange) {
  // Its dependency 0 is the bundle itself, which makes the shortest possible cycle.
  const std::string bundle = R"({"name": "A", "size": 1, "sha256": ")" + std::string(64, 'a') + R"(",
      "checksum": 2, "scrambled": true, "dependencies": [0], "tags": [], "code": {}})";
  const std::string valid =
      R"({"format": 1, "package": "P", "version": "1", "assets": {"x": 0}, "bundles": [)" + bundle + "]}";
  EXPECT_THAT(PackageManifest::Parse(valid).BundlesOf("x"), SizeIs(1)) << "a cycle is harmless";

  // The hash keeps its 64 characters when "aaaa" becomes "/../", so it is refused for what it
  // contains and not for its length. With a single bundle, index 1 is just out of range.
  const std::pair<std::string, std::string> changes[] = {
      {R"("format": 1)", R"("format": 2)"},
      {R"("version": "1")", R"("version": "1/..")"},
      {R"("size": 1)", R"("size": -1)"},
      {R"("size": 1)", R"("size": 1e300)"},
      {R"("size": 1,)", ""},
      {"aaaa", "/../"},
      {"[0]", "[1]"},
      {R"("x": 0)", R"("x": 1)"},
      {bundle, bundle + "," + bundle},
      {bundle, std::string(100'000, '[') + std::string(100'000, ']')},
      {"]}", "]"},
  };
  for (const auto& [from, to] : changes) {
    std::string json = valid;
    // Only the first match is replaced. Each text to replace must occur in the valid manifest, or
    // replace throws out_of_range instead of the expected error.
    json.replace(json.find(from), from.size(), to);
    EXPECT_THROW(PackageManifest::Parse(json), FormatError) << to.substr(0, 40);
  }
}

TEST(Packer, GivesEachFolderABundleOfItsOwnAndTheSameBytesEachTime) {
  // These folders are easily confused: "A/B" and "A_B" become one if slashes turn into
  // underscores, as do the two Chinese names if other characters are merely masked. One file lies
  // in no folder at all.
  const AssetFiles assets = {{"Top.txt", {}},      {"Assets/A/B/x", {}},
                             {"Assets/A_B/x", {}}, {"Assets/图/x", {}},
                             {"Assets/片/x", {}},  {"Assets/Lib/a.bytes", ToBytes("\177ELF")}};
  const TemporaryFolder one, two;
  TestPublisher publisher;
  publisher.Publish(assets, "1", one.Path());
  publisher.Publish(assets, "1", two.Path());
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(one.Path())) {
    EXPECT_EQ(ReadFile(path), ReadFile(two / path.filename())) << path;
  }

  const auto manifest =
      PackageManifest::Open(ReadFile(one / "Manifest_QEngine_1.manifest").value(), publisher.keys.publicKey);
  // Six files in six places must give six bundles; a clash of names would leave fewer.
  EXPECT_THAT(manifest.bundles, SizeIs(assets.size()));
  // The file counts as code although it is named ".bytes"; its content begins with the ELF mark.
  EXPECT_THAT(manifest.BundlesOf("Assets/Lib/a.bytes").front()->code, SizeIs(1));
}

TEST(Packer, AMistakeReleasesNothing) {
  using NkPack::PackOptions;
  const std::pair<void (*)(PackOptions&), const char*> cases[] = {
      {[](PackOptions& o) { o.tags.emplace("Assets/Misspelt", "tag"); }, "no files in such a folder"},
      {[](PackOptions& o) { o.channels.emplace_back("../other"); }, "not a plain name"},
      {[](PackOptions& o) { o.output = o.input / "out"; }, "lies in the input"},
      {[](PackOptions& o) { ReplaceFile(o.input / "key", ToBytes(o.privateKey + '\n')); }, "private key"},
  };
  for (const auto& [mistake, reason] : cases) {
    const TemporaryFolder folder;
    PackOptions options = TestPublisher().options;
    options.input = folder / "in/";
    // Its path begins with the same letters as the input's, so a mere comparison of text would
    // wrongly place it inside.
    options.output = folder / "in-packed";
    options.version = "1";
    ReplaceFile(options.input / "Assets/a.txt", ToBytes("a"));
    // Comes after the options and the input file are set up, because some mistakes build on the
    // input path.
    mistake(options);
    EXPECT_THAT([&] { NkPack::Pack(options); }, ThrowsMessage<PackageError>(HasSubstr(reason)));
    // No version file may appear, as that would announce the release.
    EXPECT_EQ(ReadFile(options.output / "Manifest_QEngine_.version"), std::nullopt) << reason;
  }
}

TEST(Packer, ItsProgramKeepsAPrivateKeyAndSignsOnlyWithTheOneTheAppTrusts) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  // The program writes its public key into the settings, so it works on a copy and not on the
  // sample's own file.
  fs::copy(SourceFolder() / "sample/resources/Settings/PackageKeys.json", folder / "keys.json");
  ReplaceFile(folder / "in/Assets/A/a.txt", ToBytes("a"));
  const auto pack = [&](const std::string& arguments) {
    // Runs inside the temporary folder, so the relative paths in the arguments all stay there.
    const std::string command = "cd '" + folder.Path().native() + "' && '" +
                                (BuildFolder() / "bin/pack").native() + "' " + arguments +
                                " --private-key key --settings keys.json";
    return std::system(command.c_str()) == 0;
  };
  const std::string build = "build --input in --output out --version 3 --channel dev --tag Assets/A first";

  ASSERT_TRUE(pack("keys"));
  EXPECT_EQ(fs::status(folder / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  const auto keys = NkPlatform::PackageKeys::Parse(ReadTextFile(folder / "keys.json").value());
  // A second "keys" has to keep the existing pair: the manifest is opened below with the public
  // key read before this call.
  ASSERT_TRUE(pack("keys") && pack(build));
  const Bytes file = ReadFile(folder / "out/Manifest_QEngine_3.manifest").value();
  EXPECT_THAT(PackageManifest::Open(file, keys.publicKey).bundles.at(0).tags, ElementsAre("first"));
  EXPECT_EQ(ReadTextFile(folder / "out/Manifest_QEngine_dev.version"), "3");

  // This key no longer belongs to the public key in the settings, so the build must fail.
  ReplaceFile(folder / "key", ToBytes(std::string(64, '1')));
  EXPECT_FALSE(pack(build));
}

using ContentDelivery = EngineTest;

TEST_F(ContentDelivery, ServesNothingOutsideItsFolder) {
  ReplaceFile(folder / "cdn/a/file", ToBytes("public"));
  // Lies right beside the served folder, so the 404 answers below are refusals and not merely the
  // lack of a file.
  ReplaceFile(folder / "key", ToBytes("secret"));
  const FaultyServer server(folder / "cdn");
  const auto get = [&](const std::string& path) { return Await(Engine::Http().Send({server.Url() + path})); };
  // The query is no part of the file's name.
  EXPECT_EQ(get("/a/file?1").body, ToBytes("public"));
  // An encoded slash that climbs out of the folder, an absolute path, and a folder instead of a
  // file.
  for (const std::string& path :
       {std::string("/..%2fkey"), "/" + (folder / "key").native(), std::string("/a")}) {
    EXPECT_EQ(get(path).status, 404) << path;
  }
}

}  // namespace
}  // namespace NkTest

/*
 * Checks a file system kept within one file: its limits, the order of its entries, batches that
 * are undone, and the refusal of damaged files. Both tests write through the component, then load
 * the same path again, so that the results come from the disk.
 */
#include "host/engine/Files.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/filesystem/FileSystemComponent.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using NkBase::AsBytes;
using testing::ElementsAre;

class FileSystemTest : public EngineTest {
 protected:
  Handle<FileSystemComponent> fileSystems = Add<FileSystemComponent>();
  std::filesystem::path path = app.persistentDataPath / "Test.dat";
};

TEST_F(FileSystemTest, KeepsItsEntriesTheirOrderAndItsLimits) {
  // A name full of SQL must be stored as plain data and come back unchanged.
  const std::string odd = "'); DROP TABLE entries; --";
  auto files = fileSystems->CreateFileSystem(path, 2, 16);
  EXPECT_FALSE(files->WriteFile("", AsBytes("nameless")));
  EXPECT_TRUE(files->WriteFile("z", AsBytes("old")));
  EXPECT_TRUE(files->WriteFile(odd, {}));
  EXPECT_FALSE(files->WriteFile("third", AsBytes("full")));
  // Two entries are the limit, so a third name was refused, but writing over an existing one still
  // works.
  EXPECT_TRUE(files->WriteFile("z", AsBytes("newer")));
  const auto interrupted = [&] {
    files->WriteFile("z", AsBytes("lost"));
    throw std::runtime_error("interrupted");
  };
  // The exception passes through Batch and undoes its write: "z" keeps the 5 bytes of "newer", not
  // the 4 of "lost".
  EXPECT_THROW(files->Batch(interrupted), std::runtime_error);
  EXPECT_EQ(files->FileLength("z"), 5u);

  files.reset();
  files = fileSystems->LoadFileSystem(path);
  NkBase::Bytes buffer(8);
  // "z" stays first although it was rewritten after the other, and although the other sorts before
  // it.
  EXPECT_THAT(files->FileNames(), ElementsAre("z", odd));
  EXPECT_EQ(NkBase::AsText(files->ReadFile("z", buffer)), "newer");
  // A buffer shorter than the entry receives only its beginning.
  EXPECT_EQ(NkBase::AsText(files->ReadFile("z", std::span(buffer).first(3))), "new");
  EXPECT_EQ(files->FileLength(odd), 0u);
  EXPECT_EQ(files->MaxFileCount(), 2);
  EXPECT_EQ(files->MaxBlockCount(), 16);

  fileSystems->DestroyFileSystem(std::move(files));
  EXPECT_THROW(fileSystems->LoadFileSystem(path), FrameworkError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FileSystemTest, RefusesADamagedFileAndCreatesOverIt) {
  // The entry is large enough for the file to be cut at 30,000 bytes or overwritten from 20,000
  // on.
  fileSystems->CreateFileSystem(path, 1, 1)->WriteFile("a", NkBase::Bytes(50'000, 7));
  const NkBase::Bytes whole = *ReadFile(path);
  NkBase::Bytes scribbled = whole;
  std::fill(scribbled.begin() + 20'000, scribbled.end(), 0xFF);

  for (const NkBase::ByteView damaged : {AsBytes(""), AsBytes("no file system at all"),
                                         std::span(whole).first(30'000), NkBase::ByteView(scribbled)}) {
    ReplaceFile(path, damaged);
    EXPECT_THROW(fileSystems->LoadFileSystem(path), FrameworkError) << damaged.size();
    // Loading refuses the damaged file, while creating replaces it with an empty file system.
    EXPECT_EQ(fileSystems->CreateFileSystem(path, 1, 1)->FileCount(), 0);
  }
}

}  // namespace
}  // namespace NkTest

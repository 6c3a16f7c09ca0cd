/*
 * Loads shared libraries from bytes in memory and checks the look-up of their types and methods,
 * the use of one module by another, and the errors for images that are not modules. The module
 * linked into the test program is listed ahead of the loaded ones. Metadata is tested apart, as it
 * answers with a code and not an exception.
 */
#include "host/modules/ModuleLoader.h"

#define NK_LINKED_MODULE
#include "host/modules/ModuleExport.h"
#include "tests/support/EngineTest.h"

// Registers a type without methods, which stands first among the loader's assemblies.
NK_MODULE("Linked", {"Tools.Empty", {}});

namespace NkHost {
namespace {

using NkBase::Bytes;
using NkTest::ModuleImage;
using testing::HasSubstr;
using testing::ThrowsMessage;

int Add(const CodeAssembly& assembly, int amount) {
  int total = 0;
  // The method gives its result through a pointer among its arguments, so total must outlive the
  // call. The type and method have to exist, as neither look-up is checked.
  assembly.FindType("Tools.Counter")->FindMethod("Add")->Invoke(ObjectArray{amount, &total});
  return total;
}

TEST(ModuleLoader, FindsTypesAndMethodsByNameAndChecksTheArguments) {
  const CodeAssembly& counter = ModuleLoader::Load(ModuleImage("Counter"));
  EXPECT_EQ(Add(counter, 3), 3);
  // A type is found only by its full name, "Tools.Counter".
  EXPECT_EQ(counter.FindType("Counter"), nullptr);
  EXPECT_EQ(counter.FindType("Tools.Empty")->FindMethod("Add"), nullptr);

  const StaticMethod& add = *counter.FindType("Tools.Counter")->FindMethod("Add");
  EXPECT_THROW(add.Invoke(ObjectArray{1}), std::invalid_argument);
  // The count of arguments is right here, but the second is an int where a pointer to one is
  // expected.
  EXPECT_THROW(add.Invoke(ObjectArray{1, 2}), std::bad_any_cast);
}

TEST(ModuleLoader, ALaterModuleUsesAnEarlierOneAndNeverAFileBesideIt) {
  // Needs a loader that does not hold Counter yet; the error names the library that Doubler asks
  // for.
  EXPECT_THAT([] { ModuleLoader::Load(ModuleImage("Doubler")); },
              ThrowsMessage<ModuleError>(HasSubstr("libCounter")));

  const CodeAssembly& counter = ModuleLoader::Load(ModuleImage("Counter"));
  const CodeAssembly& doubler = ModuleLoader::Load(ModuleImage("Doubler"));
  EXPECT_EQ(Add(counter, 1), 1);
  // The 1 added through Counter just above plus twice 5: both modules work on the same running
  // total.
  EXPECT_EQ(Add(doubler, 5), 11);

  std::vector<std::string> names;
  for (const CodeAssembly* assembly : ModuleLoader::Assemblies()) names.push_back(assembly->simpleName);
  EXPECT_THAT(names, testing::ElementsAre("Linked", "Counter", "Doubler"));
}

TEST(ModuleLoader, SaysWhyBytesAreNoModule) {
  const Bytes whole = ModuleImage("Counter");
  // The whole image loads, so the shortened ones below fail because of the cut alone.
  ModuleLoader::Load(whole);
  const struct {
    Bytes image;
    const char* reason;
  } cases[] = {
      {{}, "not a shared library"},
      {NkBase::ToBytes("MZ, and then some text"), "not a shared library"},
      {{whole.begin(), whole.begin() + 20}, "cut short"},
      {{whole.begin(), whole.begin() + 5000}, "cut short"},
      {ModuleImage("Nameless"), "does not export NkModule"},
      {ModuleImage("Newer"), "built for interface version"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ModuleLoader::Load(each.image); }, ThrowsMessage<ModuleError>(HasSubstr(each.reason)));
  }
  // Only the linked module and Counter are listed; the refused images have left nothing behind.
  EXPECT_EQ(ModuleLoader::Assemblies().size(), 2U);
}

TEST(ModuleLoader, AnswersACodeForMetadata) {
  const auto load = [](std::string_view image) {
    return ModuleLoader::LoadMetadata(NkBase::AsBytes(image), MetadataMode::SuperSet);
  };
  EXPECT_EQ(load(""), MetadataResult::BadImage);
  EXPECT_EQ(load("first"), MetadataResult::Ok);
  EXPECT_EQ(load("second"), MetadataResult::Ok);
  // An image is remembered even when another was loaded in between.
  EXPECT_EQ(load("first"), MetadataResult::AlreadyLoaded);
}

}  // namespace
}  // namespace NkHost

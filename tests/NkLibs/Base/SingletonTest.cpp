/*
 * Checks that a singleton is created on first use, initialised once even under racing threads,
 * replaced after Release, and shared with a module loaded at run time.
 */
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "NkLibs/Base/Singleton.h"
#include "tests/modules/SingletonModule.h"

namespace NkLibs {
namespace {

// Each Tag makes a separate type with its own instance, so the tests do not see each other's
// state.
template <int Tag>
struct Service : Singleton<Service<Tag>> {
  void Init() override {
    // Yielding inside Init widens the window in which other threads could see a half-initialised
    // instance.
    std::this_thread::yield();
    // Init asks for the instance it belongs to, which must neither deadlock nor create a second
    // one.
    seenByInit = &Service::Instance();
    ++inits;
  }

  Service* seenByInit = nullptr;
  int inits = 0;
};

TEST(Singleton, IsMadeOnFirstUseAndAgainAfterRelease) {
  using Lazy = Service<0>;
  EXPECT_FALSE(Lazy::IsValid());
  Lazy& first = Lazy::Instance();
  EXPECT_TRUE(Lazy::IsValid());
  EXPECT_EQ(&Lazy::I(), &first);
  EXPECT_EQ(first.seenByInit, &first);

  first.Release();
  EXPECT_FALSE(Lazy::IsValid());
  EXPECT_NE(&Lazy::Instance(), &first);
  EXPECT_EQ(Lazy::Instance().inits, 1);
  // The released object is still readable, and its count shows that Init ran on the new one
  // instead.
  EXPECT_EQ(first.inits, 1);
}

TEST(Singleton, KeepsAnInstanceWhoseInitThrew) {
  struct Failing : Singleton<Failing> {
    void Init() override { throw std::runtime_error("init"); }
  };
  EXPECT_THROW(Failing::Instance(), std::runtime_error);
  EXPECT_TRUE(Failing::IsValid());
  // The second call does not run Init again, or it would throw.
  EXPECT_NO_THROW(Failing::Instance());
}

TEST(Singleton, GivesRacingThreadsOneInitialisedInstance) {
  using Raced = Service<1>;
  std::vector<Raced*> seen(8);
  std::latch start(std::ssize(seen));
  std::vector<std::jthread> threads;
  for (Raced*& instance : seen) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      instance = Raced::Instance().seenByInit;
    });
  }
  // Destroying the jthreads joins them, so every slot is written before it is read.
  threads.clear();
  EXPECT_EQ(seen, std::vector(seen.size(), &Raced::Instance()));
  EXPECT_EQ(Raced::Instance().inits, 1);
}

TEST(Singleton, IsSharedWithALoadedModule) {
  void* module = dlopen(NK_SINGLETON_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  void* made = reinterpret_cast<decltype(&InstanceSeenByModule)>(dlsym(module, "InstanceSeenByModule"))();
  EXPECT_EQ(&NkTest::ModuleSingleton::Instance(), made);
}

}  // namespace
}  // namespace NkLibs

/*
 * Runs a real engine frame by frame and checks the order of component callbacks, the life of
 * objects and routines, the clocks, the transforms and the files that the engine keeps. Most
 * expectations read the engine log, into which Probe writes its callbacks, so one list shows the
 * order across components, routines and errors. Restart and the engine's reset let a test see what
 * survives a launch and what shutdown still calls.
 */
#include "tests/support/EngineTest.h"

#include <sys/stat.h>

#include "host/engine/Files.h"
#include "host/engine/SceneTemplate.h"
#include "host/engine/SpriteRenderer.h"
#include "host/engine/StagedFile.h"

namespace NkTest {
namespace {

using namespace NkHost;
using NkBase::Task;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes each callback to the engine log, and runs `action` inside the one named `during`.
class Probe final : public Component {
 public:
  explicit Probe(std::string tag) : m_Tag(std::move(tag)) {}

  std::string during;
  NkBase::Action<> action;

 private:
  void Note(const std::string& callback) {
    EngineLog::Info(m_Tag + "." + callback);
    // The callback is logged before the action runs, so its line precedes whatever the action
    // causes.
    if (callback == during) action();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnQuit() override { Note("quit"); }
  void OnDestroy() override { Note("destroy"); }
  bool OnMessage(std::string_view name, const std::string& payload) override {
    if (name == "Say") Note(payload);
    // False leaves the message untaken, which the scene logs as an error.
    return name == "Say";
  }

  std::string m_Tag;
};

Task<> LogAfter(Task<> wait, std::string line) {
  co_await wait;
  EngineLog::Info(line);
}

TEST_F(EngineTest, RunsAComponentsCallbacksInOrder) {
  const Handle<Probe> probe = Add<Probe>("a");
  Engine::Scene().SendMessage("Test", "Say", "hello");
  // This wait is requested first but ends last: the end of a frame comes after the point where
  // NextFrame resumes.
  LogAfter(Engine::EndOfFrame(), "end").Forget();
  LogAfter(Engine::NextFrame(), "next").Forget();
  Step();
  probe->SetEnabled(false);
  Step();
  // Enabling again repeats the enable callback but not start, and the disabled frame before it
  // logged nothing.
  probe->SetEnabled(true);
  Step();
  engine.reset();

  EXPECT_THAT(Logged(), ElementsAre("a.create", "a.enable", "a.hello", "a.start", "a.update", "next", "end",
                                    "a.enable", "a.update", "a.quit", "a.destroy"));
  EXPECT_FALSE(probe);
}

TEST_F(EngineTest, AnObjectMayDestroyItselfAndItsChildrenInMidFrame) {
  const Handle<Probe> parent = Add<Probe>("parent"), child = Add<Probe>("child"), other = Add<Probe>("other");
  child->Owner()->GetTransform()->SetParent(parent->Owner()->GetTransform(), false);
  // The delay would run out in the frame that destroys parent, so the missing "routine" line shows
  // that the routine ended with its component.
  parent->StartRoutine(LogAfter(Engine::Delay(2 * FRAME), "routine"));
  Step();
  ClearLog();

  parent->during = "update";
  parent->action = [&] {
    Object::Destroy(parent->Owner());
    // Destroy takes effect at once, so this use of the dead handle throws. The engine logs the
    // error and still updates the other component.
    parent->Name();
  };
  Step();

  EXPECT_THAT(Logged(), ElementsAre("parent.update", "child.destroy", "parent.destroy",
                                    HasSubstr("NullReferenceError"), "other.update"));
  EXPECT_EQ(Engine::Scene().Roots(), std::vector{other->Owner()});
}

TEST_F(EngineTest, ARoutinesErrorIsLoggedOnceAndNothingWaitsForItAfterItsComponent) {
  const Handle<Probe> probe = Add<Probe>("a");
  NkBase::TaskSource<> early, late;
  probe->StartRoutine(early.GetTask());
  probe->StartRoutine(late.GetTask());
  early.SetError(std::runtime_error("early"));
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("early")));

  // From here on the component no longer waits for its second routine, so the late error must not
  // reach the log.
  Object::Destroy(probe);
  Step();
  late.SetError(std::runtime_error("late"));
  // The source itself still completes with the error, and reading it here means that it does not
  // count as unread.
  EXPECT_THROW(late.GetTask().Result(), std::runtime_error);
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("early")));
}

TEST_F(EngineTest, AMessageThatNobodyTakesIsLoggedWithoutItsPayload) {
  Add<Probe>("a");
  Engine::Scene().SendMessage("Test", "Other", "secret");
  Engine::Scene().SendMessage("Nobody", "Say", "secret");
  Step();
  // The probe on Test declines Other, and no object is named Nobody. Whole lines are compared, so
  // the payload cannot slip in.
  EXPECT_THAT(LoggedErrors(), ElementsAre("Nobody on 'Test' takes the message 'Other'.",
                                          "Nobody on 'Nobody' takes the message 'Say'."));
}

TEST_F(EngineTest, ADelayCountsScaledTimeWhileTheOtherClocksGoOn) {
  const auto start = Engine::Clock().UtcNow();
  Engine::Clock().SetTimeScale(0.5f);
  const Task<> delay = Engine::Delay(1s);

  // At half speed one scaled second takes two real ones, so one frame before that the delay is
  // still pending.
  StepFor(2s - FRAME);
  EXPECT_FALSE(delay.IsDone());
  Step();
  EXPECT_TRUE(delay.IsDone());
  EXPECT_EQ(Engine::Clock().UtcNow() - start, 2s);
  EXPECT_EQ(Engine::Clock().RealTime(), 2);
}

TEST_F(EngineTest, ActiveTimeCountsAGapWithoutFramesAsOneShortFrame) {
  const auto start = Engine::Clock().ActiveTime();
  // A scale of zero shows that active time does not depend on scaled time.
  Engine::Clock().SetTimeScale(0);
  Step(1, 10min);  // back from the background
  EXPECT_EQ(Engine::Clock().ActiveTime() - start, FrameClock::MAX_COUNTED_DELTA);
  // Frames of 500 ms are below the cap and count in full.
  Step(3, 500ms);
  EXPECT_EQ(Engine::Clock().ActiveTime() - start, FrameClock::MAX_COUNTED_DELTA + 1500ms);
}

TEST_F(EngineTest, ReparentingCanKeepTheWorldPose) {
  const Handle<Transform> parent = SceneObject::Create("Parent")->GetTransform();
  const Handle<Transform> child = SceneObject::Create("Child")->GetTransform();
  parent->local = {.position = {10, 0, 0}, .rotation = {{0, 0, 1}, 0}, .scale = {2, 2, 2}};  // half a turn
  child->local.position = {4, 2, 0};

  // The offset from the parent is (-6, 2, 0). Undoing the half turn gives (6, -2, 0), and halving
  // for the scale gives (3, -1, 0).
  child->SetParent(parent, true);
  EXPECT_EQ(child->local.position, (Vector3{3, -1, 0}));
  EXPECT_EQ(child->World().position, (Vector3{4, 2, 0}));
  // The parent would become its own descendant, so the cycle is refused.
  EXPECT_THROW(parent->SetParent(child, false), std::invalid_argument);
}

TEST_F(EngineTest, PreferencesOutliveTheLaunchAndADamagedFileGivesTheDefaults) {
  Engine::Prefs().SetInt("launches", 3);
  Restart();
  EXPECT_EQ(Engine::Prefs().GetInt("launches"), 3);
  EXPECT_THAT(Logged(), ElementsAre());

  // The string is never closed, so the whole file fails to parse and the caller's default is
  // returned.
  ReplaceFile(app.persistentDataPath / "Preferences.json", NkBase::AsBytes(R"({"launches": "3)"));
  Restart();
  EXPECT_EQ(Engine::Prefs().GetInt("launches", -1), -1);
  EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre(HasSubstr("damaged")));
}

TEST_F(EngineTest, AReplacedFileFollowsTheUmaskAndLeavesNothingBeside) {
  namespace fs = std::filesystem;
  const fs::path data = app.persistentDataPath;
  // This stands for a write that was cut off: nothing commits it, and the listing at the end
  // allows no trace of it.
  const StagedFile interrupted(data / "File");
  Restart();

  // A new file's usual 0666 loses group write and all rights of others, which leaves 0640.
  umask(027);
  ReplaceFile(data / "File", NkBase::AsBytes("new"));
  EXPECT_EQ(fs::status(data / "File").permissions(), fs::perms{0640});

  fs::create_directory(data / "Folder");
  // A file cannot replace a folder, and the failed attempt has to remove its own temporary file as
  // well.
  EXPECT_THROW(ReplaceFile(data / "Folder", {}), fs::filesystem_error);
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data), {}),
              testing::UnorderedElementsAre(data / "File", data / "Folder"));
}

TEST_F(EngineTest, BuiltInResourcesAreFoundWithoutTheirExtension) {
  const std::filesystem::path resources = UseOwnResources();
  ReplaceFile(resources / "a/Tree.prefab",
              NkBase::AsBytes(R"({"name": "Root", "children": [{"name": "Leaf", "spriteRenderer": true}]})"));
  ReplaceFile(resources / "a/Broken.png", NkBase::AsBytes("\x89PNG\r\n\x1a\n cut short"));

  const Handle<SceneTemplate> tree = Engine::Resources().Load<SceneTemplate>("a/Tree");
  const Handle<SceneObject> root = tree->Instantiate();
  EXPECT_TRUE(root->GetTransform()->Find("Leaf")->Owner()->GetComponent<SpriteRenderer>());
  // The template is named after its file, while the object made from it takes the name in the
  // JSON.
  EXPECT_EQ(Engine::Scene().Find<SceneTemplate>("Tree"), tree);
  EXPECT_EQ(Engine::Scene().Find("Root"), root);
  // Without a type, Find looks for scene objects, so the template of that name is not found.
  EXPECT_FALSE(Engine::Scene().Find("Tree"));
  // A missing resource gives an empty handle, whereas a damaged one or one of another kind throws.
  EXPECT_FALSE(Engine::Resources().Load<Sprite>("b/Missing"));
  EXPECT_THROW(Engine::Resources().Load<Sprite>("a/Broken"), NkBase::FormatError);
  EXPECT_THROW(Engine::Resources().Load<SceneTemplate>("a/Broken"), NkBase::FormatError);
}

}  // namespace
}  // namespace NkTest

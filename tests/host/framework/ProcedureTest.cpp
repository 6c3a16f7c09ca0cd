/*
 * Drives a procedure state machine through its life and compares the order of its hooks with an
 * expected trace. Each hook of the scripted procedures goes through one shared Script, which first
 * runs an action the test has planted under the hook's name and then records that name. Tests
 * therefore make hooks change state, throw or shut the framework down, and see from the trace what
 * was put off, skipped or ended.
 */
#include <map>

#include "host/framework/BaseComponent.h"
#include "host/framework/FrameworkError.h"
#include "host/framework/ProcedureComponent.h"
#include "tests/support/EngineTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the procedures have done, and what the test has them do in a hook.
struct Script {
  void Run(const std::string& hook) {
    // Taking the action out of the map before the call makes it run once, even if it leads back to
    // the same hook.
    if (const auto action = actions.extract(hook)) action.mapped()();
    // Recorded after the action, so whatever the action sets off at once stands before the hook
    // itself, and a hook whose action throws leaves no entry.
    trace.push_back(hook);
  }

  std::vector<std::string> trace;
  std::map<std::string, NkBase::Action<>> actions;
};

// The character makes each procedure a type of its own, as ChangeState picks its target by type.
template <char NAME>
class Scripted final : public ProcedureBase {
 public:
  explicit Scripted(Script& script) : m_Script(script) {}

  using ProcedureBase::ChangeState;
  using ProcedureBase::StartRoutine;

  std::pair<float, float> lastElapsed;

 private:
  void OnInit() override { Run("init"); }
  void OnEnter() override { Run("enter"); }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
    lastElapsed = {elapseSeconds, realElapseSeconds};
    Run("update");
  }
  void OnLeave(bool isShutdown) override { Run(isShutdown ? "shutdown" : "leave"); }
  void OnDestroy() override { Run("destroy"); }
  void Run(const std::string& hook) { m_Script.Run(hook + ' ' + NAME); }

  Script& m_Script;
};

using A = Scripted<'A'>;
using B = Scripted<'B'>;

class Procedures : public EngineTest {
 protected:
  Procedures() {
    ProcedureList list;
    // The list takes ownership; the raw pointers stay behind for the tests and are valid only
    // while the component lives.
    list.emplace_back(a);
    list.emplace_back(b);
    base = Add<BaseComponent>(BaseComponent::Settings{});
    procedures = base->Owner()->AddComponent<ProcedureComponent>(std::move(list));
  }
  // Ending the engine runs the last hooks, which write to the script. Left to the base class, that
  // would happen after the script is destroyed.
  ~Procedures() override { engine.reset(); }

  std::vector<std::string> TakeTrace() { return std::exchange(script.trace, {}); }
  void EnterA() {
    Step();
    TakeTrace();
  }

  Script script;
  A* a = new A(script);
  B* b = new B(script);
  Handle<BaseComponent> base;
  Handle<ProcedureComponent> procedures;
};

TEST_F(Procedures, RunFromTheEntranceToShutdown) {
  // Added after the procedures, yet its "start" comes first in the trace: the first procedure is
  // entered only when the other components have started.
  struct Latecomer final : Component {
    explicit Latecomer(Script& itsScript) : script(itsScript) {}
    void OnStart() override { script.Run("start"); }
    Script& script;
  };
  Add<Latecomer>(script);
  procedures->procedureEntered.Add(
      [&](const ProcedureBase& entered) { script.Run(&entered == a ? "told A" : "told B"); });
  Engine::Clock().SetTimeScale(2);
  script.actions["update A"] = [&] { a->ChangeState<B>(); };

  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("start", "init A", "init B", "told A", "enter A"));
  // The change asked for in A's update waits until that hook has finished, so "update A" precedes
  // "leave A". B gets its first update a step later.
  Step(2, 250ms);
  EXPECT_THAT(TakeTrace(), ElementsAre("update A", "leave A", "told B", "enter B", "update B"));
  // At a time scale of 2, a step of 250 ms is 0.5 scaled seconds and 0.25 real ones.
  EXPECT_EQ(b->lastElapsed, std::pair(0.5f, 0.25f));
  EXPECT_EQ(procedures->CurrentProcedure(), b);
  engine.reset();
  EXPECT_THAT(TakeTrace(), ElementsAre("shutdown B", "destroy A", "destroy B"));
}

TEST_F(Procedures, FinishAHookBeforeTheyChange) {
  EnterA();
  script.actions["enter B"] = [&] { b->ChangeState<A>(); };
  a->ChangeState<B>();
  EXPECT_THAT(TakeTrace(), ElementsAre("leave A", "enter B", "leave B", "enter A"));

  // Asked for while A is being left for B, the newer target wins: B is never entered and A is
  // entered again.
  script.actions["leave A"] = [&] { a->ChangeState<A>(); };
  a->ChangeState<B>();
  EXPECT_THAT(TakeTrace(), ElementsAre("leave A", "enter A"));
}

TEST_F(Procedures, StayPutForALateCallbackOrAnUnknownTarget) {
  EnterA();
  // B is not the current procedure, so its request is ignored without an error.
  b->ChangeState<B>();
  EXPECT_THROW(a->ChangeState<Scripted<'C'>>(), FrameworkError);
  EXPECT_THAT(TakeTrace(), IsEmpty());
  EXPECT_TRUE(procedures->IsIn<A>());
}

TEST_F(Procedures, GoOnAfterAHookFails) {
  EnterA();
  // The action throws before the hook is recorded, so "leave A" is missing from the trace, but the
  // change to B goes on.
  script.actions["leave A"] = [] { throw std::runtime_error("stuck"); };
  a->ChangeState<B>();
  EXPECT_THAT(TakeTrace(), ElementsAre("enter B"));
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("stuck")));
}

// It resumes a frame later, by which time A has been shut down, so "routine" must never appear in
// the trace.
NkBase::Task<> RunNextFrame(Script* script) {
  co_await Engine::NextFrame();
  script->Run("routine");
}

TEST_F(Procedures, EndForGoodWhenAHookShutsTheFrameworkDown) {
  EnterA();
  a->StartRoutine(RunNextFrame(&script));
  script.actions["update A"] = [&] {
    // This change is still waiting when the shutdown comes, and is dropped: A is shut down and B
    // is destroyed without being entered.
    a->ChangeState<B>();
    base->Shutdown();
  };
  Step(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("shutdown A", "destroy A", "destroy B", "update A"));
  // No quit handler is set here, so the engine itself quits.
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(Procedures, AreLeftOnceWhenLeavingShutsTheFrameworkDown) {
  EnterA();
  // A is already being left, so the shutdown must not call its OnLeave a second time; the trace
  // has no "shutdown A".
  script.actions["leave A"] = [&] { base->Shutdown(); };
  a->ChangeState<B>();
  EXPECT_THAT(TakeTrace(), ElementsAre("destroy A", "destroy B", "leave A"));
}

struct Base : ProcedureBase {};
struct Made final : Base {};

TEST(ProcedureBase, KnowsAPointerToItselfByAnyOfItsClasses) {
  // Two objects of the same class, so that the second can stand for a pointer of the right type to
  // another object.
  const ProcedureList made = MakeProcedures<Made, Made>();
  const ProcedureBase& procedure = *made[0];
  auto* self = static_cast<Made*>(made[0].get());
  const struct {
    // An any gives its value back only under the exact type stored, so the static type of each
    // pointer matters. A Base pointer is recognised only when Base is named in the call, and a
    // void pointer in neither case.
    std::any userData;
    bool itself, asBase;
  } cases[] = {
      {self, true, true},
      {static_cast<const Made*>(self), true, true},
      {static_cast<ProcedureBase*>(self), true, true},
      {static_cast<Base*>(self), false, true},
      {static_cast<const Base*>(self), false, true},
      {made[1].get(), false, false},
      {static_cast<Made*>(nullptr), false, false},
      {static_cast<void*>(self), false, false},
      {7, false, false},
      {{}, false, false},
  };
  for (const auto& [userData, itself, asBase] : cases) {
    EXPECT_EQ(procedure.IsPointedToBy(userData), itself);
    EXPECT_EQ(procedure.IsPointedToBy<Base>(userData), asBase);
  }
}

}  // namespace
}  // namespace NkTest

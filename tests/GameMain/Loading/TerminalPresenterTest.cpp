/*
 * Runs the launch screens against a TerminalPresenter whose input and output are pipes or a
 * pseudo-terminal, and compares the exact text it writes. A test puts keys into the input and
 * steps the engine, which is when the presenter reads and writes. It then takes the output with
 * Channel::Read. On a pipe progress comes as a few separate lines, while on a terminal one line is
 * rewritten in place.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include <pty.h>
#include <unistd.h>

#include "host/ui/presenters/TerminalPresenter.h"
#include "tests/GameMain/Loading/LaunchScreensFixture.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace testing;

/// The two ends of a pipe or of a pseudo-terminal.
struct Channel {
  explicit Channel(bool terminal = false) {
    // Either way ends[0] is the end to read from and ends[1] the end to write to. For a
    // pseudo-terminal these are the master and the slave.
    EXPECT_EQ(terminal ? openpty(&ends[0], &ends[1], nullptr, nullptr, nullptr) : pipe(ends.data()), 0);
  }
  ~Channel() {
    for (const int end : ends) close(end);
  }

  void Write(std::string_view text) const {
    EXPECT_EQ(write(ends[1], text.data(), text.size()), text.size());
  }

  /// All that has been written since the last call.
  std::string Read() const {
    // The bell character marks the end of what has been written so far. Without it, the read below
    // would block once the channel is empty.
    Write("\a");
    std::string text;
    for (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != '\a';) text += byte;
    return text;
  }

  std::array<int, 2> ends{};
};

using LaunchTerminal = LaunchScreensFixture;

TEST_F(LaunchTerminal, TakesOneLinePerPromptWithoutWaitingAndCancelsAtTheEndOfInput) {
  Channel input, output;
  Add<TerminalPresenter>(TerminalSettings{input.ends[0], output.ends[1]});
  Ask("A");
  // "what" is no answer, so the choices are printed again. " y" has no line end yet, so the
  // presenter has to leave it pending and return from the step.
  input.Write("what\n y");
  Step(5);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(output.Read(), "Notice: A\n[y] Confirm  [n] Cancel > \n[y] Confirm  [n] Cancel > \n");

  // Completes the pending line to " yes", which confirms A. The lines "n" and "y" must be kept for
  // the two B prompts. After them the input has ended, so C and D are cancelled.
  input.Write("es\nn\ny\n");
  // Leaves -1 in the array, so the destructor doesn't close a descriptor number that may have been
  // given out again by then.
  close(std::exchange(input.ends[1], -1));
  Step(3);
  for (const char* message : {"B", "B", "C", "D"}) {
    Ask(message);
    Step();
  }
  EXPECT_THAT(answers, ElementsAre("A yes", "B no", "B yes", "C no", "D no"));
  EXPECT_THAT(output.Read(), ContainsRegex("Notice: B.*Notice: B"));
}

TEST_F(LaunchTerminal, WritesAFewPlainLinesToAPipe) {
  Channel output;
  Add<TerminalPresenter>(TerminalSettings{std::nullopt, output.ends[1]});
  ui.SetProgress("Checking");
  Step(5);
  EXPECT_EQ(output.Read(), "[--------------------]   0% Checking\n");

  for (int done = 1; done <= 100; ++done) {
    ui.SetProgress(done, std::to_string(done) + " MB");
    Step();
  }
  StepFor(1s);
  Ask("A");
  Step(5);
  const std::string lines = output.Read();
  // One of the six lines is the notice, so the hundred updates are reduced to five lines of
  // progress. With no input given, the notice comes without the choice of keys and stays
  // unanswered.
  EXPECT_EQ(std::ranges::count(lines, '\n'), 6) << lines;
  EXPECT_THAT(lines, EndsWith("[####################] 100% 100 MB\nNotice: A\n"));
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(LaunchTerminal, RewritesItsLineOnATerminalAndMakesWayForTheLog) {
  setenv("TERM", "xterm", 1);
  const Channel output(true);
  Add<TerminalPresenter>(TerminalSettings{std::nullopt, output.ends[1]});
  ui.SetProgress("Checking");
  // Sends the log to the same terminal, so that one Read shows in which order the log and the
  // progress line were written.
  EngineLog::SetOutput([&](LogChannel, std::string_view text) { output.Write(text); });
  Step();
  const std::string line = output.Read();
  EXPECT_THAT(line, AllOf(StartsWith("\r"), HasSubstr("0% Checking"), Not(HasSubstr("\n"))));
  Step(5);
  EXPECT_EQ(output.Read(), "");

  EngineLog::Info("news");
  Step();
  // The sequence returns to the start of the line and erases it. The log text then takes its
  // place, and the unchanged progress line is drawn again after it.
  EXPECT_EQ(output.Read(), "\r\x1b[Knews" + line);
  engine.reset();
  EXPECT_THAT(output.Read(), StartsWith("\r\x1b[K"));
}

}  // namespace
}  // namespace NkTest

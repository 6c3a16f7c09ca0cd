/*
 * Compares the current prompt and progress with what was last told, once per late update. Progress
 * goes to the status line. A new prompt is announced once and then, if there is an input, asked in
 * each update until a whole line has come in, which m_Typed gathers across frames.
 */
#include "host/ui/presenters/TerminalPresenter.h"

#include <cerrno>
#include <utility>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "foundation/Format.h"

namespace NkHost {
namespace {

using NkBase::Format;

constexpr int BAR_CELLS = 20;
constexpr int PLAIN_PERCENT_STEP = 25;
constexpr int MOST_BYTES_PER_FRAME = 256;

std::string ProgressLine(const ProgressStatus& progress) {
  // 45 percent gives 45 * 20 / 100 = 9 filled cells, and the resize adds 11 empty ones.
  std::string bar(progress.percent * BAR_CELLS / 100, '#');
  bar.resize(BAR_CELLS, '-');
  return Format("[{0}] {1,3}% {2}", bar, progress.percent, progress.text);
}

/// The same for two states that differ only in a running count.
ProgressStatus Coarse(ProgressStatus progress) {
  // 30% with "12 of 40" and 45% with "18 of 40" both become 1 with " of ", so the second is not
  // printed.
  progress.percent /= PLAIN_PERCENT_STEP;
  std::erase_if(progress.text, [](char c) { return c >= '0' && c <= '9'; });
  return progress;
}

std::string Choices(const Prompt& prompt) {
  return Format("[y] {0}  [n] {1} > ", prompt.confirmTitle, prompt.cancelTitle);
}

}  // namespace

void TerminalPresenter::OnLateUpdate() {
  const std::optional<Prompt> prompt = Prompt::Current();
  // On a terminal the question takes the same line, so progress waits until it is answered.
  if (!prompt || !m_Line.CanRewrite()) ShowProgress(ProgressStatus::Current());
  // The exchange also stores an empty prompt, so the same question is announced again if it
  // returns later.
  if (std::exchange(m_Announced, prompt) != prompt && prompt) Announce(*prompt);
  if (prompt && m_Input) Ask(*prompt);
}

void TerminalPresenter::ShowProgress(const std::optional<ProgressStatus>& progress) {
  if (m_Line.CanRewrite()) return m_Line.Set(progress ? ProgressLine(*progress) : "");
  const std::optional<ProgressStatus> coarse = progress ? std::optional(Coarse(*progress)) : std::nullopt;
  if (std::exchange(m_Printed, coarse) != coarse && progress) m_Line.Print(ProgressLine(*progress));
}

void TerminalPresenter::Announce(const Prompt& prompt) {
  m_Line.Print(Format("{0}: {1}", prompt.title, prompt.message));
  if (!m_Input) return;
  // Keys that were pressed before the question are no answer to it. Piped input is meant to come early.
  if (isatty(*m_Input)) tcflush(*m_Input, TCIFLUSH);
  if (!m_Line.CanRewrite()) m_Line.Print(Choices(prompt));
}

void TerminalPresenter::Ask(const Prompt& prompt) {
  const std::optional<std::string> line = ReadLine();
  if (!line) return m_Line.Set(Choices(prompt));

  m_Line.Set("");
  const std::size_t start = line->find_first_not_of(" \t");
  const char key = start == std::string::npos ? '\0' : (*line)[start];
  // The letters are tested before the end of the input, so a last "y" without a line break still
  // confirms. An empty line matches neither letter and the question stays.
  if (key == 'y' || key == 'Y') {
    prompt.Confirm();
  } else if (key == 'n' || key == 'N' || m_InputEnded) {
    prompt.Cancel();
  } else if (!m_Line.CanRewrite()) {
    m_Line.Print(Choices(prompt));
  }
}

// Nothing while the line is unfinished. Byte by byte, so that the next answers stay in the input.
std::optional<std::string> TerminalPresenter::ReadLine() {
  // Once the input has ended this returns an empty line at once, which makes Ask cancel each later
  // prompt.
  for (int count = 0; !m_InputEnded; ++count) {
    pollfd input{.fd = *m_Input, .events = POLLIN};
    // The poll returns at once, and the limit keeps a flood of input from holding up the frame.
    // What was read stays in m_Typed.
    if (count == MOST_BYTES_PER_FRAME || poll(&input, 1, 0) <= 0) return std::nullopt;
    char byte = 0;
    const ssize_t got = read(*m_Input, &byte, 1);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
    m_InputEnded = got <= 0;
    if (m_InputEnded || byte == '\n') break;
    m_Typed += byte;
  }
  return std::exchange(m_Typed, {});
}

}  // namespace NkHost

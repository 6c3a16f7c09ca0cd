/*
 * Keeps one line of a terminal up to date by erasing and writing it again. m_Text is what the line
 * now reads, and Set compares with it under the lock. Log messages and Print clear the line
 * through Set(""), so the next Set finds a difference and writes it again.
 */
#include "host/ui/presenters/StatusLine.h"

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

namespace NkHost {
namespace {

const std::string ERASE_LINE = "\r\x1b[K";
// A line that wrapped could not be erased as one.
const std::string WRAP_OFF = "\x1b[?7l", WRAP_ON = "\x1b[?7h";

bool IsDumbTerminal() {
  const char* kind = std::getenv("TERM");
  return kind && std::string_view(kind) == "dumb";
}

}  // namespace

StatusLine::StatusLine(int output) : m_Output(output), m_CanRewrite(isatty(output) && !IsDumbTerminal()) {
  EngineLog::AddListener({this, &StatusLine::OnLog});
}

StatusLine::~StatusLine() {
  EngineLog::RemoveListener({this, &StatusLine::OnLog});
  Set("");
}

void StatusLine::Set(std::string_view text) {
  const std::lock_guard lock(m_Mutex);
  if (!m_CanRewrite || text == m_Text) return;
  m_Text = text;
  Write(text.empty() ? ERASE_LINE : ERASE_LINE + WRAP_OFF + m_Text + WRAP_ON);
}

void StatusLine::Print(std::string_view text) {
  Set("");
  Write(std::string(text) + '\n');
}

void StatusLine::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(m_Output, bytes.data(), bytes.size());
    // An interrupted write is tried again and a partial one goes on with the rest; another error
    // drops what is left.
    if (written < 0 && errno != EINTR) return;
    if (written > 0) bytes.remove_prefix(written);
  }
}

}  // namespace NkHost

/*
 * Puts its own mkdir, open, pwrite, fsync, rename and remove in front of the C library's, so that
 * a test can count the calls that change the disk and make chosen ones fail. Each asks Strikes,
 * which records the call with the current DiskFaults, and then either fails with ENOSPC or passes
 * the call on. One mutex guards the current object and its list.
 */
#include "tests/host/packages/DiskFaults.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NkTest {
namespace {

std::mutex s_Mutex;
// Not owned. The newest DiskFaults takes the place, and the end of any clears it, so they are
// meant to live one at a time.
DiskFaults* s_Current = nullptr;

template <class R, class... Args>
R Intercept(const char* call, const char* symbol, Args... args) {
  // RTLD_NEXT finds the definition after the program's own; calling the function by name would
  // lead back here without end.
  if (!DiskFaults::Strikes(call)) return reinterpret_cast<R (*)(Args...)>(dlsym(RTLD_NEXT, symbol))(args...);
  errno = ENOSPC;
  return -1;
}

}  // namespace

DiskFaults::DiskFaults(std::size_t first, std::size_t last) : m_First(first), m_Last(last) {
  const std::lock_guard lock(s_Mutex);
  s_Current = this;
}

DiskFaults::~DiskFaults() {
  const std::lock_guard lock(s_Mutex);
  s_Current = nullptr;
}

std::vector<std::string> DiskFaults::Calls() const {
  const std::lock_guard lock(s_Mutex);
  return m_Calls;
}

bool DiskFaults::Strikes(const char* call) {
  const std::lock_guard lock(s_Mutex);
  if (!s_Current) return false;
  // Taken before the call is added, so numbers start at 0: with first and last both 2, only the
  // third call fails. With NEVER for both, calls are merely counted.
  const std::size_t number = s_Current->m_Calls.size();
  s_Current->m_Calls.emplace_back(call);
  return number >= s_Current->m_First && number <= s_Current->m_Last;
}

}  // namespace NkTest

// The program's own definitions come before the C library's, for the shared libraries too.
using NkTest::Intercept;

int mkdir(const char* path, mode_t mode) noexcept { return Intercept<int>("mkdir", "mkdir", path, mode); }
int open(const char* path, int flags, ...) {
  // Without O_CREAT the caller need not pass a mode, so none may be read, and the call is not
  // counted. Going through openat reaches the C library without coming back to this function.
  if (!(flags & O_CREAT)) return openat(AT_FDCWD, path, flags);
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = va_arg(rest, mode_t);
  va_end(rest);
  if (!NkTest::DiskFaults::Strikes("create")) return openat(AT_FDCWD, path, flags, mode);
  errno = ENOSPC;
  return -1;
}
ssize_t pwrite(int file, const void* bytes, size_t size, off_t offset) {
  return Intercept<ssize_t>("write", "pwrite", file, bytes, size, offset);
}
int fsync(int file) { return Intercept<int>("flush", "fsync", file); }
int rename(const char* from, const char* to) noexcept { return Intercept<int>("rename", "rename", from, to); }
int remove(const char* path) noexcept { return Intercept<int>("remove", "remove", path); }

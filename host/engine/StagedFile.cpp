/*
 * Writes a file under a temporary name and renames it over the target on Commit, so a reader of
 * the path finds the old content or all of the new. Write may be called repeatedly and appends
 * each time. Without a Commit, the destructor deletes the temporary file.
 */
#include "host/engine/StagedFile.h"

#include <atomic>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/engine/Files.h"

namespace NkHost {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY_PREFIX = "~staged-";  // no package's file begins so

constexpr mode_t PERMISSIONS = 0666;  // less the umask, as for any new file; mkstemp would keep others out

std::string NextTemporaryName() {
  // Process 412 gets names ending in 412-1, then 412-2; the atomic count keeps its threads apart.
  static std::atomic<std::uint64_t> count = 0;
  return std::string(TEMPORARY_PREFIX) + std::to_string(getpid()) + '-' + std::to_string(++count);
}

}  // namespace

StagedFile::StagedFile(fs::path path) : m_Path(std::move(path)) {
  do {  // a killed process may have had this one's id
    // The target's own folder, because a rename cannot cross file systems.
    m_Temporary = m_Path.parent_path() / NextTemporaryName();
    m_Descriptor = open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PERMISSIONS);
  } while (m_Descriptor < 0 && errno == EEXIST);
  if (m_Descriptor < 0) ThrowFileError("cannot create", m_Path);
}

StagedFile::~StagedFile() {
  close(m_Descriptor);
  std::error_code ignored;
  if (!m_Temporary.empty()) fs::remove(m_Temporary, ignored);
}

void StagedFile::Write(NkBase::ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t count = pwrite(m_Descriptor, bytes.data(), bytes.size(), m_Size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowFileError("cannot write", m_Path);
    // A write may take fewer bytes than asked: after 300 of 1000, the loop goes on with the other
    // 700 at the advanced offset.
    m_Size += count;
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

void StagedFile::Commit() {
  // Flushed before the rename, so that the final name does not come to stand for data that has yet
  // to reach the disk.
  if (fsync(m_Descriptor) != 0) ThrowFileError("cannot flush", m_Path);
  fs::rename(m_Temporary, m_Path);
  // The empty path tells the destructor that nothing is left to remove.
  m_Temporary.clear();
}

void StagedFile::RemoveLeftovers(const fs::path& folder) {
  std::error_code ignored;
  for (const fs::path& path : fs::directory_iterator(folder, ignored)) {
    if (path.filename().native().starts_with(TEMPORARY_PREFIX)) fs::remove(path, ignored);
  }
}

}  // namespace NkHost

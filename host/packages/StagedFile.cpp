/*
 * Writes a file under a random temporary name beside its target and renames it onto the target
 * once its bytes are flushed, so the final path never shows a half-written file. Both names share
 * a folder because a rename cannot cross file systems. Write appends at m_Size, Commit ends the
 * writing, and the destructor deletes whatever was not committed. The rename itself is made
 * durable separately, by FlushFolder.
 */
#include "host/packages/StagedFile.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/engine/Files.h"

namespace NkHost {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY_PREFIX = "~staged-";  // no plain name begins so

}  // namespace

// mkostemp replaces the six X's inside m_Temporary in place, so that member must be initialised
// before m_Descriptor.
StagedFile::StagedFile(fs::path path)
    : m_Path(std::move(path)),
      m_Temporary(m_Path.parent_path() / TEMPORARY_PREFIX += "XXXXXX"),
      m_Descriptor(mkostemp(m_Temporary.data(), O_CLOEXEC)) {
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
    // pwrite may take fewer bytes than offered; the loop then goes on with the rest at the new
    // offset.
    m_Size += count;
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

void StagedFile::Commit() {
  if (fsync(m_Descriptor) != 0) ThrowFileError("cannot flush", m_Path);
  fs::rename(m_Temporary, m_Path);
  // The empty name tells the destructor that there is nothing left to remove.
  m_Temporary.clear();
}

void StagedFile::RemoveLeftovers(const fs::path& folder) {
  std::error_code ignored;
  for (const fs::path& path : fs::directory_iterator(folder, ignored)) {
    if (path.filename().native().starts_with(TEMPORARY_PREFIX)) fs::remove(path, ignored);
  }
}

void FlushFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) ThrowFileError("cannot open", folder);
  // EINVAL is the answer of a file system that has no such flush.
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  if (!flushed) ThrowFileError("cannot flush", folder);
}

}  // namespace NkHost

/*
 * Reads and replaces whole files, and turns their bytes into text and lines. Replacing goes
 * through a StagedFile, which is written in full before it is committed. Failed C calls are
 * reported by ThrowFileError, which takes the reason from errno.
 */
#include "host/engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "host/engine/StagedFile.h"

namespace NkHost {

namespace fs = std::filesystem;

std::optional<NkBase::Bytes> ReadFile(const fs::path& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  // ENOTDIR means that a parent in the path is itself a plain file, so there is no such file
  // either. Other reasons, such as a lack of permission, throw.
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file) ThrowFileError("cannot open", path);
  NkBase::Bytes bytes(fs::file_size(path));
  // Cut to what was really read, in case the file shrank after its size was taken. An empty file
  // gives empty bytes, not nullopt.
  if (!bytes.empty()) bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get())) ThrowFileError("cannot read", path);
  return bytes;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
  const auto bytes = ReadFile(path);
  return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

void ReplaceFile(const fs::path& path, NkBase::ByteView content) {
  // A bare file name has no parent folder to make.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  StagedFile file(path);
  file.Write(content);
  file.Commit();
}

void FlushFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) ThrowFileError("cannot open", folder);
  // EINVAL is the answer of a file system that has no such flush.
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  if (!flushed) ThrowFileError("cannot flush", folder);
}

std::string DecodeText(NkBase::ByteView bytes) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  const std::string_view text = NkBase::AsText(bytes);
  return std::string(text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text);
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) {
    // getline splits at LF, so a CR LF leaves its CR here. "a\r\n\r\nb" gives "a" and "b", as the
    // middle line becomes empty and is dropped.
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

void ThrowFileError(const char* what, const fs::path& path) {
  throw fs::filesystem_error(what, path, {errno, std::generic_category()});
}

}  // namespace NkHost

#include "host/engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace NkHost {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const fs::path& path, const char* mode) { return {std::fopen(path.c_str(), mode), &std::fclose}; }

}  // namespace

std::optional<NkBase::Bytes> ReadFile(const fs::path& path) {
  const File file = Open(path, "rbe");
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file) ThrowFileError("cannot open", path);
  NkBase::Bytes bytes(fs::file_size(path));
  if (!bytes.empty()) bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get())) ThrowFileError("cannot read", path);
  return bytes;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
  const auto bytes = ReadFile(path);
  return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

void ReplaceFile(const fs::path& path, NkBase::ByteView content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const fs::path temporary = fs::path(path) += ".tmp";
  const File file = Open(temporary, "wbe");
  const bool written =
      file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1);
  if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
    ThrowFileError("cannot write", temporary);
  fs::rename(temporary, path);
}

std::string DecodeText(NkBase::ByteView bytes) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  const std::string_view text = NkBase::AsText(bytes);
  return std::string(text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text);
}

void ThrowFileError(const char* what, const fs::path& path) {
  throw fs::filesystem_error(what, path, {errno, std::generic_category()});
}

}  // namespace NkHost

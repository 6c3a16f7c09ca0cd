#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Bytes.h"

// Failures are std::filesystem::filesystem_error.
namespace NkHost {

/// The whole file, or nothing when there is none.
std::optional<NkBase::Bytes> ReadFile(const std::filesystem::path& path);

/// The same as UTF-8 text, less a byte-order mark.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Goes through a StagedFile, so that whatever happens meanwhile the path holds the old content or the new.
/// Makes missing folders.
void ReplaceFile(const std::filesystem::path& path, NkBase::ByteView content);
/// Makes the renames and removals in the folder so far survive a loss of power.
void FlushFolder(const std::filesystem::path& folder);

/// The bytes as UTF-8 text, less a byte-order mark.
std::string DecodeText(NkBase::ByteView bytes);
/// Without their ends, which may be LF or CR LF.
std::vector<std::string> NonEmptyLines(std::string_view text);

/// Reports the failure that errno holds.
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path);

}  // namespace NkHost

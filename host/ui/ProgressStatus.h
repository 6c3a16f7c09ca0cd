#pragma once

#include <optional>
#include <string>

namespace NkHost {

/// What the stage tells the player about work under way, read from its widgets' roles.
struct ProgressStatus {
  /// That of the topmost progress bar, if one is showing.
  static std::optional<ProgressStatus> Current();

  /// From 0 to 100, rounded down.
  int percent = 0;
  std::string text;

  friend bool operator==(const ProgressStatus&, const ProgressStatus&) = default;
};

}  // namespace NkHost

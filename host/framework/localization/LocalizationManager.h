#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace NkHost {

/// The game's texts in one language, by key.
class LocalizationManager {
 public:
  /// Refuses an empty key and one that it already has.
  [[nodiscard]] bool AddRawString(std::string key, std::string value) {
    return !key.empty() && m_Strings.try_emplace(std::move(key), std::move(value)).second;
  }

  std::optional<std::string> GetRawString(const std::string& key) const {
    const auto entry = m_Strings.find(key);
    return entry == m_Strings.end() ? std::nullopt : std::optional(entry->second);
  }

 private:
  std::unordered_map<std::string, std::string> m_Strings;
};

}  // namespace NkHost

#pragma once

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace NkHost {

/// Named texts that are kept in a small JSON file.
class KeyValueFile {
 public:
  /// Reads the file. One that is missing or damaged leaves no entries, and one warning in the engine log.
  explicit KeyValueFile(std::filesystem::path path);

  std::optional<std::string> Find(std::string_view key) const;

  /// Nothing when the key is absent or its text is not a T.
  template <class T>
  std::optional<T> FindNumber(std::string_view key) const {
    const std::string text = Find(key).value_or("");
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
  }

  void Set(std::string key, std::string text) { m_Entries.insert_or_assign(std::move(key), std::move(text)); }

  /// Replaces the file as a whole. Bytes that are not UTF-8 are written as U+FFFD. A failure is logged, and
  /// answers false.
  bool Save() const;

 private:
  std::filesystem::path m_Path;
  std::map<std::string, std::string, std::less<>> m_Entries;
};

}  // namespace NkHost

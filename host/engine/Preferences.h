#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "host/engine/KeyValueFile.h"

namespace NkHost {

/// The player's preferences. They are written as they are set, because quitting may kill the process.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path path) : m_File(std::move(path)) {}

  bool HasKey(std::string_view key) const { return m_File.Find(key).has_value(); }

  int GetInt(std::string_view key, int fallback = 0) const {
    return m_File.FindNumber<int>(key).value_or(fallback);
  }

  void SetInt(std::string_view key, int value) {
    m_File.Set(std::string(key), std::to_string(value));
    m_File.Save();
  }

 private:
  KeyValueFile m_File;
};

}  // namespace NkHost

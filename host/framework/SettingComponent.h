#pragma once

#include <string>
#include <string_view>

#include "host/engine/KeyValueFile.h"
#include "host/framework/FrameworkComponent.h"

namespace NkHost {

/// The player's settings. A getter gives its fallback when the key is absent or holds another kind of value.
class SettingComponent final : public FrameworkComponent {
 public:
  /// Reads "Settings.json" in the persistent data folder.
  SettingComponent();

  bool HasSetting(std::string_view key) const { return m_File.Find(key).has_value(); }

  bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// A change outlasts the process only once it has been saved.
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// Writes all settings at once. A failure is logged, and answers false.
  bool Save() const { return m_File.Save(); }

 private:
  KeyValueFile m_File;
};

}  // namespace NkHost

/*
 * Gives typed access to a key-value file that holds text. The typed setters all end in SetString,
 * and the getters convert back or use the fallback.
 */
#include "host/framework/SettingComponent.h"

#include <array>
#include <charconv>

#include "host/engine/Engine.h"

namespace NkHost {

// Needs Engine::App() to be available when the component is constructed.
SettingComponent::SettingComponent() : m_File(Engine::App().persistentDataPath / "Settings.json") {}

int SettingComponent::GetInt(std::string_view key, int fallback) const {
  return m_File.FindNumber<int>(key).value_or(fallback);
}

float SettingComponent::GetFloat(std::string_view key, float fallback) const {
  return m_File.FindNumber<float>(key).value_or(fallback);
}

std::string SettingComponent::GetString(std::string_view key, std::string_view fallback) const {
  return m_File.Find(key).value_or(std::string(fallback));
}

// SetBool comes through here too, so true is stored as "1", which GetBool reads back as nonzero.
void SettingComponent::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void SettingComponent::SetFloat(std::string_view key, float value) {
  // Unlike to_string, this reads back exactly and in every locale.
  std::array<char, 32> text{};
  // to_chars writes no terminating null, so its end pointer bounds the text. 0.1f becomes "0.1",
  // and 32 characters are ample for the shortest form of a float.
  SetString(key, {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr});
}

void SettingComponent::SetString(std::string_view key, std::string_view value) {
  m_File.Set(std::string(key), std::string(value));
}

}  // namespace NkHost

#pragma once

#include <string>
#include <string_view>

namespace NkGame {

/// Colours for rich text, as red, green and blue in hexadecimal.
struct ColorUtils {
  static constexpr std::string_view White = "FFFFFF";
  static constexpr std::string_view Black = "000000";
  static constexpr std::string_view Red = "FF0000";
  static constexpr std::string_view Green = "00FF18";
  static constexpr std::string_view Oringe = "FF9400";
  static constexpr std::string_view Exception = "FF00BD";
  static constexpr std::string_view Debug = "00FFFF";
  static constexpr std::string_view Log = "888888";
  static constexpr std::string_view Info = "FFFFFF";
  static constexpr std::string_view Warning = "FFA500";
  static constexpr std::string_view Error = "FF4444";

  /// Wraps the text in a colour tag. An empty text stays empty.
  static std::string ToColor(std::string_view str, std::string_view color);
};

}  // namespace NkGame

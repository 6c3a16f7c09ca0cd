#pragma once

#include <string>

#include "host/engine/Color.h"
#include "host/ui/Widget.h"

namespace NkHost {

BOOST_DEFINE_ENUM_CLASS(TextAlign, Left, Center, Right)

struct TextStyle {
  /// A name known to the FontManager.
  std::string font;
  float size = 32;
  TextAlign align = TextAlign::Center;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A UTF-8 text. It is wrapped at the label's width, centred in its height, and made smaller if it must be
/// to fit.
class Label final : public Widget {
 public:
  std::string text;
  TextStyle style;
  Color color;
};

}  // namespace NkHost

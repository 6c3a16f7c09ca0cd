#pragma once

#include "host/engine/Color.h"
#include "host/ui/Widget.h"

namespace NkHost {

struct ShapeStyle {
  /// The fill runs from one to the other.
  Color top, bottom;
  Color border;
  float borderWidth = 0;
  float cornerRadius = 0;
  /// How far inwards the edge fades, as that of a shadow does.
  float softness = 0;

  friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;
};

/// A rounded rectangle.
class Shape final : public Widget {
 public:
  ShapeStyle style;
};

}  // namespace NkHost

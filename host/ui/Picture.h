#pragma once

#include <string>
#include <utility>

#include "host/engine/Texture2D.h"
#include "host/ui/Widget.h"

namespace NkHost {

/// An image from the built-in resources. It keeps its proportions and covers the widget, so what does not
/// fit is cut off on both sides.
class Picture final : public Widget {
 public:
  explicit Picture(std::string path) : m_Path(std::move(path)) {}

  /// Decoded by the first call, so a stage that nobody draws pays nothing for it. An image that is missing
  /// or damaged is logged once, and gives an empty handle.
  Handle<Texture2D> Texture();

 private:
  void Teardown() override;

  std::string m_Path;  // emptied by the attempt to load it
  Handle<Texture2D> m_Texture;
};

}  // namespace NkHost

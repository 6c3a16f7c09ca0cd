#pragma once

#include "host/ui/Shape.h"
#include "host/ui/presenters/Bitmap.h"

namespace NkHost {

/// Fills the bitmap with the shape, anti-aliased, at `scale` pixels per design unit.
void RasterizeShape(const ShapeStyle& style, float scale, Bitmap& bitmap);

}  // namespace NkHost

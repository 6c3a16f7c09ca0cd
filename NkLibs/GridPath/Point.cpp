/*
 * Renders a point as text, so x = 3, y = 4 gives "(3,4)".
 */
#include "NkLibs/GridPath/Point.h"

#include "foundation/Format.h"

namespace GridPath {

std::string Point::ToString() const { return NkBase::Format("({0},{1})", x, y); }

}  // namespace GridPath

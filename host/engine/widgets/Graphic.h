#pragma once

#include "host/engine/Component.h"

namespace NkHost {

/// Something that fills the rectangle of a UI element, and that pointers therefore hit while it is enabled.
class Graphic : public Component {};

}  // namespace NkHost

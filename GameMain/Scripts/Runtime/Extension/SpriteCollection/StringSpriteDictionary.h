#pragma once

#include <string>

#include "foundation/OrderedMap.h"
#include "host/engine/Sprite.h"

namespace FrameworkExtensions {

using StringSpriteDictionary = NkBase::OrderedMap<std::string, NkHost::Handle<NkHost::Sprite>>;

}  // namespace FrameworkExtensions

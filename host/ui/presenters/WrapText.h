#pragma once

#include <string>
#include <vector>

#include "foundation/Delegate.h"

namespace NkHost {

/// Breaks UTF-8 text into the longest lines that fit, by Unicode's rules, but keeping Korean words whole. A
/// word that fits no line is broken between its characters.
std::vector<std::string> WrapText(const std::string& text, const NkBase::Delegate<bool(std::string)>& fits);

}  // namespace NkHost

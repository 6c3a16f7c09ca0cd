#include "host/modules/StaticMethod.h"

#include <stdexcept>

#include "foundation/Format.h"

namespace NkHost {

void StaticMethod::Invoke(std::span<const std::any> arguments) const {
  if (arguments.size() != m_ParameterCount) {
    throw std::invalid_argument(
        NkBase::Format("'{0}' takes {1} arguments, not {2}.", m_Name, m_ParameterCount, arguments.size()));
  }
  m_Call(arguments);
}

}  // namespace NkHost

#pragma once

#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace NkHost {

/// Named texts to post, as application/x-www-form-urlencoded.
class WebForm {
 public:
  void AddField(std::string_view name, std::string_view value);

  NkBase::ByteView Data() const { return NkBase::AsBytes(m_Data); }

 private:
  std::string m_Data;
};

}  // namespace NkHost

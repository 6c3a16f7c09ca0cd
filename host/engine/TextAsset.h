#pragma once

#include <string>
#include <utility>

#include "foundation/Bytes.h"
#include "host/engine/Files.h"
#include "host/engine/Object.h"

namespace NkHost {

/// A file as it is, to be read as text or as bytes.
class TextAsset final : public Object {
 public:
  TextAsset(std::string name, NkBase::Bytes bytes) : Object(std::move(name)), m_Bytes(std::move(bytes)) {}

  NkBase::ByteView Bytes() const { return m_Bytes; }
  std::string Text() const { return DecodeText(m_Bytes); }

 private:
  NkBase::Bytes m_Bytes;
};

}  // namespace NkHost

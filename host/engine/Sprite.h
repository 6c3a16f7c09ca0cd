#pragma once

#include <string>
#include <utility>

#include "host/engine/Texture2D.h"

namespace NkHost {

/// A named picture for images and sprite renderers. Its texture is destroyed with it.
class Sprite final : public Object {
 public:
  Sprite(std::string name, Handle<Texture2D> texture)
      : Object(std::move(name)), m_Texture(std::move(texture)) {}

  /// From a PNG or JPEG file; anything else is a FormatError.
  static Handle<Sprite> Decode(const std::string& name, NkBase::ByteView file) {
    return Create<Sprite>(name, Texture2D::Decode(name, file));
  }

  Handle<Texture2D> Texture() const { return m_Texture; }

 private:
  void Teardown() override { Destroy(m_Texture); }

  Handle<Texture2D> m_Texture;
};

}  // namespace NkHost

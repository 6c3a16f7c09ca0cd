#pragma once

#include <string>
#include <utility>

#include "foundation/Bytes.h"
#include "host/engine/Object.h"

namespace NkHost {

/// An image in memory. A new one is 0 by 0.
class Texture2D final : public Object {
 public:
  explicit Texture2D(std::string name = {}) : Object(std::move(name)) {}

  /// Throws FormatError where LoadImage fails.
  static Handle<Texture2D> Decode(std::string name, NkBase::ByteView file);

  /// Takes the size and pixels of a PNG or JPEG file. Answers false for anything else, and stays as it was.
  /// A file that is cut short may still load, with what arrived of it.
  bool LoadImage(NkBase::ByteView file);

  /// Whether the file goes on to its end: a PNG to its end chunk, a JPEG to its end-of-image marker. False
  /// for any other file, as LoadImage takes none. Reads no pixels.
  static bool IsCompleteFile(NkBase::ByteView file);

  /// The texture as a PNG file. Empty when it has no pixels.
  NkBase::Bytes EncodeToPng() const;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  /// Red, green, blue and alpha, a byte each, in rows from the top.
  NkBase::ByteView Pixels() const { return m_Pixels; }

 private:
  int m_Width = 0, m_Height = 0;
  NkBase::Bytes m_Pixels;
};

}  // namespace NkHost

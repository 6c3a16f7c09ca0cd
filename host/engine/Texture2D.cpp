#include "host/engine/Texture2D.h"

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace NkHost {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BYTES_PER_PIXEL = 4;

/// Downloaded bytes come through here, so they reach no decoder but those two.
Surface ReadPngOrJpeg(NkBase::ByteView file) {
  Surface image(nullptr, &SDL_FreeSurface);
  if (file.empty() || file.size() > INT_MAX) return image;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
  if (IMG_isPNG(stream.get())) {
    image.reset(IMG_LoadPNG_RW(stream.get()));
  } else if (IMG_isJPG(stream.get())) {
    image.reset(IMG_LoadJPG_RW(stream.get()));
  }
  return image;
}

/// An SDL stream that appends what is written to it to the bytes.
SDL_RWops AppendingTo(NkBase::Bytes& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) noexcept {
    auto& written = *static_cast<NkBase::Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    written.insert(written.end(), first, first + size * count);
    return count;
  };
  return stream;
}

}  // namespace

Handle<Texture2D> Texture2D::Decode(std::string name, NkBase::ByteView file) {
  const Handle<Texture2D> texture = Create<Texture2D>(name);
  if (texture->LoadImage(file)) return texture;
  Destroy(texture);
  throw NkBase::FormatError("'" + name + "' is not a PNG or JPEG image.");
}

bool Texture2D::LoadImage(NkBase::ByteView file) {
  const Surface image = ReadPngOrJpeg(file);
  if (!image) return false;
  const Surface rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
  if (!rgba) return false;

  const std::size_t rowSize = static_cast<std::size_t>(rgba->w) * BYTES_PER_PIXEL;
  const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
  m_Pixels.resize(rowSize * rgba->h);
  for (std::size_t offset = 0; offset < m_Pixels.size(); offset += rowSize, row += rgba->pitch) {
    std::memcpy(&m_Pixels[offset], row, rowSize);
  }
  m_Width = rgba->w;
  m_Height = rgba->h;
  return true;
}

NkBase::Bytes Texture2D::EncodeToPng() const {
  NkBase::Bytes file;
  if (m_Pixels.empty()) return file;
  // SDL only reads the pixels.
  const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_Pixels.data()), m_Width,
                                                         m_Height, BYTES_PER_PIXEL * CHAR_BIT,
                                                         m_Width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
                      &SDL_FreeSurface);
  SDL_RWops stream = AppendingTo(file);
  if (!image || IMG_SavePNG_RW(image.get(), &stream, SDL_FALSE) != 0) {
    throw std::runtime_error(IMG_GetError());
  }
  return file;
}

}  // namespace NkHost

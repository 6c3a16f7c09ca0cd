#include "host/engine/Texture2D.h"

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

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

/// Chunk by chunk, each its length, type, data and checksum, up to the end chunk.
bool IsCompletePng(NkBase::ByteView file) {
  constexpr std::size_t SIGNATURE_LENGTH = 8, FRAME_LENGTH = 12;
  constexpr std::string_view END_TYPE = "IEND";
  for (std::size_t at = SIGNATURE_LENGTH; file.size() - at >= FRAME_LENGTH;) {
    const std::size_t length = std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 |
                               std::size_t{file[at + 2]} << 8 | file[at + 3];
    if (length > file.size() - at - FRAME_LENGTH) return false;
    if (NkBase::AsText(file.subspan(at + 4, END_TYPE.size())) == END_TYPE) return true;
    at += FRAME_LENGTH + length;
  }
  return false;
}

/// Marker by marker, skipping each segment by its length and the coded data that follows a start of scan, up
/// to the end-of-image marker.
bool IsCompleteJpeg(NkBase::ByteView file) {
  constexpr std::uint8_t PREFIX = 0xFF, END_OF_IMAGE = 0xD9, START_OF_SCAN = 0xDA;
  const auto standsAlone = [](std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);  // no length: restarts and the like
  };
  std::size_t at = 2;  // past the start-of-image marker
  while (at + 1 < file.size()) {
    if (file[at] != PREFIX) return false;
    const std::uint8_t marker = file[at + 1];
    if (marker == PREFIX) {  // fill before a marker
      ++at;
      continue;
    }
    at += 2;
    if (marker == END_OF_IMAGE) return true;
    if (standsAlone(marker)) continue;
    if (at + 1 >= file.size()) return false;
    at += std::size_t{file[at]} << 8 | file[at + 1];
    if (marker != START_OF_SCAN) continue;
    // Coded data holds a prefix byte only before 0 or a restart marker.
    while (at + 1 < file.size() && (file[at] != PREFIX || file[at + 1] == 0 || standsAlone(file[at + 1]))) {
      ++at;
    }
  }
  return false;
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

bool Texture2D::IsCompleteFile(NkBase::ByteView file) {
  const std::string_view text = NkBase::AsText(file);
  if (text.starts_with("\x89PNG\r\n\x1A\n")) return IsCompletePng(file);
  return text.starts_with("\xFF\xD8") && IsCompleteJpeg(file);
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

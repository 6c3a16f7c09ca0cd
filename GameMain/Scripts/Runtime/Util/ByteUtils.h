#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

namespace NkGame {

/// Bytes as text and as integers. An access that does not lie wholly inside the bytes throws
/// std::out_of_range and writes nothing.
struct ByteUtils {
  using Buffer = std::span<std::uint8_t>;

  /// The `count` bytes from `index` on.
  static NkBase::ByteView Slice(NkBase::ByteView bytes, int index, int count);

  static std::string ToHex(std::uint8_t b);
  /// Every byte in that number format, without separators.
  static std::string ToHex(NkBase::ByteView bytes, std::string_view format = "X2");
  /// Empty when `count` is below 1.
  static std::string ToHex(NkBase::ByteView bytes, int offset, int count);

  /// What is not valid UTF-8 becomes U+FFFD.
  static std::string Utf8ToStr(NkBase::ByteView bytes);
  static std::string Utf8ToStr(NkBase::ByteView bytes, int index, int count);
  /// In the default character set, which is UTF-8.
  static std::string ToStr(NkBase::ByteView bytes) { return Utf8ToStr(bytes); }
  static std::string ToStr(NkBase::ByteView bytes, int index, int count) {
    return Utf8ToStr(bytes, index, count);
  }

  /// Little-endian, in as many bytes as the number's type has.
  static void WriteTo(Buffer bytes, int offset, std::uint32_t num);
  static void WriteTo(Buffer bytes, int offset, std::int32_t num);
  static void WriteTo(Buffer bytes, int offset, std::uint16_t num);
  static void WriteTo(Buffer bytes, int offset, std::int16_t num);
  static void WriteTo(Buffer bytes, int offset, std::uint8_t num);
  static std::int32_t ReadTo(NkBase::ByteView bytes, int offset);

  /// Big-endian.
  static void WriteToReverse(Buffer bytes, int offset, std::int32_t num);
  static std::int32_t ReadToReverse(NkBase::ByteView bytes, int offset);
};

}  // namespace NkGame

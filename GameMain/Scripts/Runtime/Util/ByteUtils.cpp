#include "GameMain/Scripts/Runtime/Util/ByteUtils.h"

#include <stdexcept>

#include <boost/endian/conversion.hpp>
#include <unicode/utf8.h>

#include "foundation/NumberFormat.h"

namespace NkGame {
namespace {

using boost::endian::order;
using NkBase::ByteView;

template <class Byte>
std::span<Byte> Within(std::span<Byte> bytes, int index, int count) {
  if (index < 0 || count < 0 || std::int64_t{index} + count > std::ssize(bytes)) {
    throw std::out_of_range("The range does not lie inside the bytes.");
  }
  return bytes.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
}

template <order Order, class T>
void Store(ByteUtils::Buffer bytes, int offset, T num) {
  boost::endian::endian_store<T, sizeof(T), Order>(Within(bytes, offset, sizeof(T)).data(), num);
}

template <order Order>
std::int32_t Load(ByteView bytes, int offset) {
  return boost::endian::endian_load<std::int32_t, 4, Order>(Within(bytes, offset, 4).data());
}

}  // namespace

ByteView ByteUtils::Slice(ByteView bytes, int index, int count) { return Within(bytes, index, count); }

std::string ByteUtils::ToHex(std::uint8_t b) { return ToHex(ByteView(&b, 1)); }

std::string ByteUtils::ToHex(ByteView bytes, std::string_view format) {
  const NkBase::Culture culture = NkBase::Culture::Current();
  std::string text;
  for (const std::int32_t b : bytes) text += NkBase::FormatNumber(b, format, culture);
  return text;
}

std::string ByteUtils::ToHex(ByteView bytes, int offset, int count) {
  return count > 0 ? ToHex(Slice(bytes, offset, count)) : std::string();
}

std::string ByteUtils::Utf8ToStr(ByteView bytes) {
  constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t next = 0; next < bytes.size();) {
    const std::size_t start = next;
    UChar32 character = 0;
    U8_NEXT(bytes.data(), next, bytes.size(), character);
    text += character < 0 ? REPLACEMENT : NkBase::AsText(bytes.subspan(start, next - start));
  }
  return text;
}

std::string ByteUtils::Utf8ToStr(ByteView bytes, int index, int count) {
  return Utf8ToStr(Slice(bytes, index, count));
}

void ByteUtils::WriteTo(Buffer bytes, int offset, std::uint32_t num) {
  Store<order::little>(bytes, offset, num);
}
void ByteUtils::WriteTo(Buffer bytes, int offset, std::int32_t num) {
  Store<order::little>(bytes, offset, num);
}
void ByteUtils::WriteTo(Buffer bytes, int offset, std::uint16_t num) {
  Store<order::little>(bytes, offset, num);
}
void ByteUtils::WriteTo(Buffer bytes, int offset, std::int16_t num) {
  Store<order::little>(bytes, offset, num);
}
void ByteUtils::WriteTo(Buffer bytes, int offset, std::uint8_t num) {
  Store<order::little>(bytes, offset, num);
}

std::int32_t ByteUtils::ReadTo(ByteView bytes, int offset) { return Load<order::little>(bytes, offset); }

void ByteUtils::WriteToReverse(Buffer bytes, int offset, std::int32_t num) {
  Store<order::big>(bytes, offset, num);
}

std::int32_t ByteUtils::ReadToReverse(ByteView bytes, int offset) { return Load<order::big>(bytes, offset); }

}  // namespace NkGame

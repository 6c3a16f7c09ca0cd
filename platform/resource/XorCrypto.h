#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/Bytes.h"

namespace NkPlatform {

/// Repeating-key XOR, which undoes itself.
struct XorCrypto {
  /// An empty key is a std::invalid_argument.
  static NkBase::Bytes Crypto(NkBase::ByteView data, NkBase::ByteView key);
  static NkBase::Bytes Crypto(NkBase::ByteView data, std::string_view key) {
    return Crypto(data, NkBase::AsBytes(key));
  }

  static void CryptoInPlace(std::span<std::uint8_t> data, std::uint8_t key);
};

}  // namespace NkPlatform

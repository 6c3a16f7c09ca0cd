/*
 * Combines data with a key by XOR, either into a new buffer of the same length or over the
 * caller's own bytes.
 */
#include "platform/resource/XorCrypto.h"

#include <stdexcept>

namespace NkPlatform {

NkBase::Bytes XorCrypto::Crypto(NkBase::ByteView data, NkBase::ByteView key) {
  // Checked first because the index below is taken modulo the key's length, and modulo zero is
  // undefined.
  if (key.empty()) throw std::invalid_argument("Key cannot be null or empty");
  NkBase::Bytes result(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) result[i] = data[i] ^ key[i % key.size()];
  return result;
}

void XorCrypto::CryptoInPlace(std::span<std::uint8_t> data, std::uint8_t key) {
  for (std::uint8_t& byte : data) byte ^= key;
}

}  // namespace NkPlatform

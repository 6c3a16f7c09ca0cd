#include "host/packages/Crypto.h"

#include <array>
#include <iterator>

#include <boost/algorithm/hex.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "foundation/Errors.h"

namespace NkHost {
namespace {

using Context = std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)>;
using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;

constexpr std::size_t KEY_SIZE = 32;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The cryptography library failed.");
}

Context NewContext() {
  Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Check(context != nullptr);
  return context;
}

std::string ToHex(NkBase::ByteView bytes) {
  std::string text;
  boost::algorithm::hex_lower(bytes.begin(), bytes.end(), std::back_inserter(text));
  return text;
}

NkBase::Bytes FromHex(std::string_view text) {
  NkBase::Bytes bytes;
  boost::algorithm::unhex(text.begin(), text.end(), std::back_inserter(bytes));
  return bytes;
}

Key ReadKey(decltype(&EVP_PKEY_new_raw_public_key) make, std::string_view text) {
  if (!IsHex(text, 2 * KEY_SIZE)) throw NkBase::FormatError("A key is not 64 hexadecimal digits.");
  Key key(make(EVP_PKEY_ED25519, nullptr, FromHex(text).data(), KEY_SIZE), &EVP_PKEY_free);
  Check(key != nullptr);
  return key;
}

}  // namespace

std::string Sha256::Of(NkBase::ByteView bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.Finish();
}

Sha256::Sha256() : m_Context(NewContext()) {
  Check(EVP_DigestInit_ex(m_Context.get(), EVP_sha256(), nullptr) == 1);
}

void Sha256::Add(NkBase::ByteView bytes) {
  Check(EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size()) == 1);
}

std::string Sha256::Finish() {
  std::array<std::uint8_t, DIGEST_LENGTH / 2> digest;
  Check(EVP_DigestFinal_ex(m_Context.get(), digest.data(), nullptr) == 1);
  return ToHex(digest);
}

std::string Ed25519::NewPrivateKey() {
  std::array<std::uint8_t, KEY_SIZE> key;
  Check(RAND_priv_bytes(key.data(), KEY_SIZE) == 1);
  return ToHex(key);
}

std::string Ed25519::PublicKeyOf(std::string_view privateKey) {
  const Key pair = ReadKey(&EVP_PKEY_new_raw_private_key, privateKey);
  std::array<std::uint8_t, KEY_SIZE> key;
  std::size_t size = key.size();
  Check(EVP_PKEY_get_raw_public_key(pair.get(), key.data(), &size) == 1);
  return ToHex(key);
}

std::string Ed25519::Sign(std::string_view privateKey, NkBase::ByteView message) {
  const Key key = ReadKey(&EVP_PKEY_new_raw_private_key, privateKey);
  const Context context = NewContext();
  std::array<std::uint8_t, SIGNATURE_LENGTH / 2> signature;
  std::size_t size = signature.size();
  Check(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
  Check(EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1);
  return ToHex(signature);
}

bool Ed25519::Verify(std::string_view publicKey, NkBase::ByteView message, std::string_view signature) {
  const Key key = ReadKey(&EVP_PKEY_new_raw_public_key, publicKey);
  if (!IsHex(signature, SIGNATURE_LENGTH)) return false;
  const NkBase::Bytes bytes = FromHex(signature);
  const Context context = NewContext();
  Check(EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
  return EVP_DigestVerify(context.get(), bytes.data(), bytes.size(), message.data(), message.size()) == 1;
}

bool IsHex(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace NkHost

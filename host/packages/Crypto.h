#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

struct evp_md_ctx_st;

// Digests, keys and signatures are all passed as lower-case hexadecimal text.
namespace NkHost {

/// Hashes bytes that come in pieces.
class Sha256 {
 public:
  static constexpr std::size_t DIGEST_LENGTH = 64;

  static std::string Of(NkBase::ByteView bytes);

  Sha256();
  void Add(NkBase::ByteView bytes);
  /// The last call.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_Context;
};

/// The publisher's signatures. A malformed key is a FormatError.
class Ed25519 {
 public:
  static constexpr std::size_t SIGNATURE_LENGTH = 128;

  static std::string NewPrivateKey();
  static std::string PublicKeyOf(std::string_view privateKey);

  static std::string Sign(std::string_view privateKey, NkBase::ByteView message);
  static bool Verify(std::string_view publicKey, NkBase::ByteView message, std::string_view signature);
};

/// Whether the text is exactly that many lower-case hexadecimal digits.
bool IsHex(std::string_view text, std::size_t length);

}  // namespace NkHost

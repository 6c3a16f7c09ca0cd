#pragma once

#include <utility>

#include "host/packages/FileStream.h"
#include "platform/resource/XorCrypto.h"

namespace NkPlatform {

/// Reads a scrambled bundle file as the bundle it was.
class BundleStream final : public NkHost::FileStream {
 public:
  BundleStream(std::filesystem::path path, std::uint8_t key) : FileStream(std::move(path)), KEY(key) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    const std::size_t count = FileStream::Read(buffer);
    XorCrypto::CryptoInPlace(buffer.first(count), KEY);
    return count;
  }

  const std::uint8_t KEY;
};

}  // namespace NkPlatform

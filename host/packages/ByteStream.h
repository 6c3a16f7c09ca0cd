#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace NkHost {

/// Bytes that can be read from any position.
class ByteStream {
 public:
  virtual ~ByteStream() = default;

  /// Fills the buffer unless the end comes first, and says how many bytes it read.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
  virtual void Seek(std::uint64_t position) = 0;
};

}  // namespace NkHost

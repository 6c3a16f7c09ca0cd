#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "GameMain/Scripts/Runtime/Util/ByteUtils.h"

namespace google::protobuf {
class Message;
}

namespace NkGame {

/// Protocol Buffers messages as bytes. Malformed bytes are a FormatError.
///
/// A message class T has an end-of-initialisation hook when `void EndInit(T&)` is declared in its namespace.
/// FromBytes and FromStream call it once after merging.
class ProtobufUtils {
 public:
  using Message = google::protobuf::Message;

  /// Throws std::invalid_argument when a required field is not set.
  static NkBase::Bytes Serialize(const Message& message);
  /// Writes at the stream's position, and advances it.
  static void ToStream(const Message& message, std::ostream& stream);

  /// A new message of the same class as `type`, which is usually that class's default instance.
  static std::unique_ptr<Message> Deserialize(const Message& type, NkBase::ByteView dataBytes);

  template <class T>
  static T Deserialize(NkBase::ByteView dataBytes) {
    T message;
    Merge(message, dataBytes);
    return message;
  }

  /// Merges the bytes in: they replace singular fields and extend repeated ones.
  template <class T>
  static T& FromBytes(T& instance, NkBase::ByteView bytes, int index, int count) {
    return MergeAndInit(instance, ByteUtils::Slice(bytes, index, count));
  }

  template <class T>
  static T FromBytes(NkBase::ByteView bytes, int index, int count) {
    T message;
    FromBytes(message, bytes, index, count);
    return message;
  }

  /// Merges in what is left to read of the stream, without moving its position.
  template <class T>
  static T& FromStream(T& message, const std::stringstream& stream) {
    return MergeAndInit(message, Unread(stream));
  }

  template <class T>
  static T FromStream(const std::stringstream& stream) {
    T message;
    FromStream(message, stream);
    return message;
  }

  /// The upper half of a merged command, with its sign.
  static constexpr std::int32_t GetHighOrder(std::int32_t cmdMerge) { return cmdMerge >> 16; }
  static constexpr std::int32_t GetLowOrder(std::int32_t cmdMerge) { return cmdMerge & 0xFFFF; }

 private:
  static void Merge(Message& message, NkBase::ByteView bytes);
  static NkBase::ByteView Unread(const std::stringstream& stream);

  template <class T>
  static T& MergeAndInit(T& message, NkBase::ByteView bytes) {
    Merge(message, bytes);
    if constexpr (requires { EndInit(message); }) EndInit(message);
    return message;
  }
};

}  // namespace NkGame

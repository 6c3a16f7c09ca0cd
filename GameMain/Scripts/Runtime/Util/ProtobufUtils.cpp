/*
 * Turns protobuf messages into bytes and back. Serialize checks required fields and size before it
 * allocates one exact buffer, and ToStream writes that buffer out. Reading, here and in the
 * header's templates, ends in Merge, which throws unless the whole input parses.
 */
#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>

#include "foundation/Errors.h"

namespace NkGame {
namespace {

// CodedInputStream takes its length as an int, so this bound keeps the cast in Merge from going
// negative.
constexpr std::size_t MAX_MESSAGE_SIZE = std::numeric_limits<int>::max();

}  // namespace

NkBase::Bytes ProtobufUtils::Serialize(const Message& message) {
  if (!message.IsInitialized()) {
    throw std::invalid_argument(message.GetTypeName() + " lacks " + message.InitializationErrorString());
  }
  const std::size_t size = message.ByteSizeLong();
  if (size > MAX_MESSAGE_SIZE) throw std::length_error(message.GetTypeName() + " is too long to write.");
  NkBase::Bytes bytes(size);
  // Relies on the sizes that ByteSizeLong cached above, so the message must not change in between.
  if (size > 0) message.SerializeWithCachedSizesToArray(bytes.data());
  return bytes;
}

void ProtobufUtils::ToStream(const Message& message, std::ostream& stream) {
  const NkBase::Bytes bytes = Serialize(message);
  stream.write(NkBase::AsText(bytes).data(), std::ssize(bytes));
}

std::unique_ptr<ProtobufUtils::Message> ProtobufUtils::Deserialize(const Message& type,
                                                                   NkBase::ByteView dataBytes) {
  std::unique_ptr<Message> message(type.New());
  Merge(*message, dataBytes);
  return message;
}

void ProtobufUtils::Merge(Message& message, NkBase::ByteView bytes) {
  if (bytes.size() <= MAX_MESSAGE_SIZE) {
    google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
    // A parse can also stop early at an end-group tag and still succeed, hence the second check. A
    // failed merge may leave some fields already changed.
    if (message.MergeFromCodedStream(&input) && input.ConsumedEntireMessage()) return;
  }
  throw NkBase::FormatError("The bytes are not a " + message.GetTypeName() + ".");
}

NkBase::ByteView ProtobufUtils::Unread(const std::stringstream& stream) {
  // Seeking by zero reports the read position without moving it. The returned view points into the
  // stream's own buffer, so it holds only until the stream is changed.
  const std::streamoff position = stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
  return NkBase::AsBytes(stream.view().substr(static_cast<std::size_t>(position)));
}

}  // namespace NkGame

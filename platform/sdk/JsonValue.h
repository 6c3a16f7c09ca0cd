#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Rv3::SDK {

/// An immutable JSON value that is cheap to copy. Objects keep their members in order.
///
/// What the publisher sends may hold a token, so no error raised here quotes any of it.
class JsonValue {
 public:
  using Member = std::pair<std::string, JsonValue>;

  /// Null.
  JsonValue() = default;
  JsonValue(std::string text);
  JsonValue(const char* text) : JsonValue(std::string(text)) {}

  template <class T>
    requires std::is_arithmetic_v<T>
  JsonValue(T value) {
    using Integer = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    using Number = std::conditional_t<std::floating_point<T>, double, Integer>;
    *this = FromScalar<std::conditional_t<std::same_as<T, bool>, bool, Number>>(value);
  }

  static JsonValue Array(const std::vector<JsonValue>& elements);
  static JsonValue Object(const std::vector<Member>& members);

  /// Throws FormatError for anything but one JSON object in UTF-8 that is nested at most 64 levels deep and
  /// has at most 10,000 values in all. Of members with the same name, the last one's value stays, in the
  /// first one's place. Whatever the names, the time grows at most as the text's length times the logarithm
  /// of an object's size.
  static JsonValue ParseObject(std::string_view text);
  /// The same for a record from outside: a reply of the publisher's services or a message of its SDK. One
  /// longer than MAX_RECORD_LENGTH is a FormatError too.
  static JsonValue ParseRecord(std::string_view text);

  /// Such a record carries a few addresses and versions, a user, or a list of gates or achievements.
  static constexpr std::size_t MAX_RECORD_LENGTH = 64 << 10;

  bool IsNull() const;
  bool IsInteger() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Has(const std::string& name) const;
  /// Null when there is no such member.
  JsonValue operator[](const std::string& name) const;
  /// Throws FormatError when there is no such member.
  JsonValue Required(const std::string& name) const;

  /// These throw InvalidCastError unless this is an array, or an object.
  std::vector<JsonValue> Elements() const;
  std::vector<Member> Members() const;
  JsonValue With(const std::string& name, const JsonValue& value) const;
  JsonValue Without(const std::string& name) const;

  /// The text form of any value: a string as it is, nothing for null, "True" or "False", or else its JSON.
  std::string Text() const;

  /// A string; null is the empty text. This and the next three throw InvalidCastError for other values.
  std::string AsString() const;
  /// A value made of an unsigned integer.
  std::uint64_t AsUInt64() const;
  /// A number, rounded, or its text; null is 0.
  std::int32_t AsInt32() const;
  /// A boolean, its text in any letter case, or whether a number is not zero; null is false.
  bool AsBool() const;

  /// Compact JSON. Bytes that are not UTF-8 become replacement characters.
  std::string ToString() const;

 private:
  using Node = nlohmann::ordered_json;

  template <class T>
  static JsonValue FromScalar(T value);
  static JsonValue Own(Node node);
  JsonValue Share(const Node& child) const;
  const Node& Get() const;
  const Node& GetObject() const;

  std::shared_ptr<const Node> m_Node;
};

}  // namespace Rv3::SDK

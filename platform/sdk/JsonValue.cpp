/*
 * Parses, reads and edits JSON values over shared, constant nlohmann trees. Parsing feeds the
 * library's events to Reader, which builds the tree and enforces the limits; Own then puts the
 * finished tree behind a shared pointer. Reading a member or element returns a value that points
 * into the same tree, while With, Without, Array and Object copy nodes into a new one. The
 * accessors go through Get, which stands in a null node for a value that has no tree.
 */
#include "platform/sdk/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "foundation/Format.h"
#include "platform/sdk/SdkText.h"

namespace Rv3::SDK {

using NkBase::Format;
using NkBase::FormatError;
using NkBase::InvalidCastError;

namespace {

using Node = nlohmann::ordered_json;

constexpr std::size_t MAX_DEPTH = 64;  // copying and writing a value recurse
constexpr int MAX_VALUES = 10'000;     // each is a node, and With and Without copy them all

[[noreturn]] void ThrowNot(std::string_view kind) {
  throw InvalidCastError(Format("A JSON value is not {0}.", kind));
}

/// Builds a node from the parser's events. The library's own builder finds a name among an object's
/// earlier ones by comparing it with each, which costs their common start every time; an object that is
/// being read here keeps its names sorted beside it. Sorted, not hashed, so that no choice of names is slow.
class Reader {
 public:
  /// The value that was read, complete only when the parse succeeded.
  Node Take() { return std::move(m_Root); }

  // In these handlers true tells the parser to go on; false ends the parse and makes sax_parse
  // return false.
  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Node::number_integer_t value) { return Add(value); }
  bool number_unsigned(Node::number_unsigned_t value) { return Add(value); }
  bool number_float(Node::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Node::binary_t&) { return false; }  // not in a JSON text
  bool start_object(std::size_t) { return Open(Node::object()); }
  bool start_array(std::size_t) { return Open(Node::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name);
  /// The library's errors quote the text, so they go no further.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // The node pointers aim into the tree under construction. They hold because only the innermost
  // open container grows, so no outer array or object moves its children meanwhile.
  struct Container {
    Node* node;
    /// An object's names, each with the place of its member.
    std::map<std::string, std::size_t, std::less<>> names;
    /// The value of the name read last.
    Node* member = nullptr;
  };

  // A name or value inside 64 open containers passes; one inside a 65th throws.
  void CheckDepth() const {
    if (m_Open.size() > MAX_DEPTH) throw FormatError("The JSON text is nested too deeply.");
  }

  Node* Place(Node value);
  bool Add(Node value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Node container) {
    // Place runs before the push, so it still sees the parent as the innermost container and
    // returns where the new one lies.
    m_Open.push_back({Place(std::move(container))});
    return true;
  }
  bool Close() {
    m_Open.pop_back();
    return true;
  }

  Node m_Root;
  std::vector<Container> m_Open;  // each lies in the one before, which takes no more values until it closes
  int m_Values = 0;
};

Node* Reader::Place(Node value) {
  CheckDepth();
  // Containers count as well as scalars, and so does a value that a later duplicate replaces. The
  // 10,000th passes and the next one throws.
  if (++m_Values > MAX_VALUES) throw FormatError("The JSON text has too many values.");
  if (m_Open.empty()) return &(m_Root = std::move(value));

  Container& open = m_Open.back();
  // The slot was chosen by key(), so a repeated name overwrites its earlier value here.
  if (open.node->is_object()) return &(*open.member = std::move(value));
  open.node->push_back(std::move(value));
  return &open.node->back();
}

// For {"a":1,"b":2,"a":3} the names map a to 0 and b to 1. The second a finds place 0, so 3
// replaces 1 and the result is {"a":3,"b":2}.
bool Reader::key(std::string& name) {
  CheckDepth();
  Container& open = m_Open.back();
  Node::object_t& members = open.node->get_ref<Node::object_t&>();
  const auto [found, isNew] = open.names.try_emplace(name, members.size());
  // Appends straight to the underlying vector, because the ordered map's own insertion compares
  // the name with each earlier one. The map above has already copied the name, so it can be moved.
  if (isNew) members.emplace_back(std::move(name), nullptr);
  // Taken after the append, which may move the members. Indexing goes through begin() because the
  // map's own operator[] would search by name.
  open.member = &members.begin()[static_cast<std::ptrdiff_t>(found->second)].second;
  return true;
}

}  // namespace

// Holds the text as a JSON string; it is not parsed.
JsonValue::JsonValue(std::string text) : JsonValue(Own(Node(std::move(text)))) {}

// Defined here so that the header needs only the library's forward declarations. The header's
// constructor converts every arithmetic type to one of the four instantiated below: int becomes
// std::int64_t, float becomes double.
template <class T>
JsonValue JsonValue::FromScalar(T value) {
  return Own(Node(value));
}
template JsonValue JsonValue::FromScalar(bool);
template JsonValue JsonValue::FromScalar(std::int64_t);
template JsonValue JsonValue::FromScalar(std::uint64_t);
template JsonValue JsonValue::FromScalar(double);

JsonValue JsonValue::Array(const std::vector<JsonValue>& elements) {
  Node array = Node::array();
  for (const JsonValue& element : elements) array.push_back(element.Get());
  return Own(std::move(array));
}

JsonValue JsonValue::Object(const std::vector<Member>& members) {
  Node object = Node::object();
  for (const auto& [name, value] : members) object[name] = value.Get();
  return Own(std::move(object));
}

// Limits throw from inside the parse, while a syntax error, bad UTF-8 or trailing text only
// returns false. The root's kind is checked afterwards, so an array is read through before it is
// refused.
JsonValue JsonValue::ParseObject(std::string_view text) {
  Reader reader;
  const bool read = Node::sax_parse(text, &reader);
  Node parsed = reader.Take();
  if (!read || !parsed.is_object()) throw FormatError("The text is not a JSON object.");
  return Own(std::move(parsed));
}

JsonValue JsonValue::ParseRecord(std::string_view text) {
  // Refused before any parsing. Exactly 65,536 bytes still pass.
  if (text.size() > MAX_RECORD_LENGTH) {
    throw FormatError(Format("The JSON text is longer than {0} bytes.", MAX_RECORD_LENGTH));
  }
  return ParseObject(text);
}

bool JsonValue::IsNull() const { return Get().is_null(); }

// True for signed and unsigned numbers alike, but not for 1.0, which is parsed as floating point.
bool JsonValue::IsInteger() const { return Get().is_number_integer(); }

bool JsonValue::IsArray() const { return Get().is_array(); }

bool JsonValue::IsObject() const { return Get().is_object(); }

bool JsonValue::Has(const std::string& name) const { return Get().contains(name); }

// On anything but an object, find returns the end, so a chain such as value["a"]["b"] gives null
// and does not throw.
JsonValue JsonValue::operator[](const std::string& name) const {
  const auto found = Get().find(name);
  return found == Get().end() ? JsonValue() : Share(*found);
}

// A member that is present but null passes; only an absent one throws.
JsonValue JsonValue::Required(const std::string& name) const {
  if (!Has(name)) throw FormatError(Format("The JSON member '{0}' is missing.", name));
  return (*this)[name];
}

std::vector<JsonValue> JsonValue::Elements() const {
  if (!IsArray()) ThrowNot("an array");
  std::vector<JsonValue> elements;
  for (const Node& element : Get()) elements.push_back(Share(element));
  return elements;
}

std::vector<JsonValue::Member> JsonValue::Members() const {
  std::vector<Member> members;
  for (const auto& member : GetObject().items()) members.emplace_back(member.key(), Share(member.value()));
  return members;
}

// Copies the whole object, so this value and all that share its tree stay as they were. An
// existing name keeps its place and a new one goes last.
JsonValue JsonValue::With(const std::string& name, const JsonValue& value) const {
  Node object = GetObject();
  object[name] = value.Get();
  return Own(std::move(object));
}

JsonValue JsonValue::Without(const std::string& name) const {
  Node object = GetObject();
  object.erase(name);
  return Own(std::move(object));
}

std::string JsonValue::Text() const {
  // AsBool calls Text for strings, but answers booleans before it gets there, so the two do not
  // recurse.
  if (Get().is_boolean()) return Format("{0}", AsBool());
  return IsNull() || Get().is_string() ? AsString() : ToString();
}

std::string JsonValue::AsString() const {
  if (IsNull()) return {};
  if (!Get().is_string()) ThrowNot("a text");
  return Get().get<std::string>();
}

// The stored kind decides, not the sign: JsonValue(5) holds a signed integer and throws, while
// JsonValue(5u) and a parsed 5 pass.
std::uint64_t JsonValue::AsUInt64() const {
  if (!Get().is_number_unsigned()) ThrowNot("an unsigned 64-bit integer");
  return Get().get<std::uint64_t>();
}

std::int32_t JsonValue::AsInt32() const {
  using Limits = std::numeric_limits<std::int32_t>;
  if (IsNull()) return 0;
  if (Get().is_number()) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // The range is checked before the cast, which would be undefined outside it; NaN fails both
    // comparisons and throws.
    const double rounded = std::nearbyint(Get().get<double>());
    if (rounded >= Limits::min() && rounded <= Limits::max()) return static_cast<std::int32_t>(rounded);
  } else if (const auto number = ParseInteger<std::int32_t>(Text())) {
    return *number;
  }
  ThrowNot("a 32-bit integer");
}

bool JsonValue::AsBool() const {
  if (IsNull()) return false;
  if (Get().is_boolean()) return Get().get<bool>();
  if (Get().is_number()) return Get().get<double>() != 0;

  // Only the words count in text: the number 1 is true, but the string "1" throws. Lowering ASCII
  // letters by hand keeps the result independent of the locale.
  std::string text(Trim(Text()));
  std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  if (text != "true" && text != "false") ThrowNot("a boolean");
  return text == "true";
}

// The library's default handler would throw on bytes that are not UTF-8, which a value made from a
// plain string may hold.
std::string JsonValue::ToString() const { return Get().dump(-1, ' ', false, Node::error_handler_t::replace); }

JsonValue JsonValue::Own(Node node) {
  JsonValue value;
  value.m_Node = std::make_shared<const Node>(std::move(node));
  return value;
}

// The new pointer aims at the child but shares ownership of the whole tree, so even a small member
// keeps the entire document in memory. The child must lie in the tree that m_Node owns.
JsonValue JsonValue::Share(const Node& child) const {
  JsonValue value;
  value.m_Node = {m_Node, &child};
  return value;
}

// A default-constructed value has no node, so all of them read the same static null.
const JsonValue::Node& JsonValue::Get() const {
  static const Node null;
  return m_Node ? *m_Node : null;
}

const JsonValue::Node& JsonValue::GetObject() const {
  if (!IsObject()) ThrowNot("an object");
  return Get();
}

}  // namespace Rv3::SDK

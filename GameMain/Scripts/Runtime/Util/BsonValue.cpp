#include "GameMain/Scripts/Runtime/Util/BsonValue.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace NkGame {

using nlohmann::json;

namespace {

constexpr const char* ROOT = "value";
constexpr int MAX_DEPTH = 100;  // BSON's customary limit, which also ends a cycle

}  // namespace

BsonValue::BsonValue(json& value, int depth) : m_Value(&value), m_Depth(depth) {
  if (depth > MAX_DEPTH) throw std::length_error("The document is nested too deeply.");
}

NkBase::Bytes BsonValue::Write(const NkBase::Action<BsonValue>& fill) {
  json document;
  fill(BsonValue(document[ROOT], 0));
  return json::to_bson(document);
}

void BsonValue::Read(NkBase::ByteView bson, const NkBase::Action<BsonValue>& take) {
  json document = json::from_bson(bson.begin(), bson.end());
  take(BsonValue(document.at(ROOT), 0));
}

template <class T>
void BsonValue::Set(const T& value) const {
  *m_Value = value;
}
template void BsonValue::Set(const bool&) const;
template void BsonValue::Set(const std::int64_t&) const;
template void BsonValue::Set(const double&) const;
template void BsonValue::Set(const std::string&) const;

template <class T>
T BsonValue::Get() const {
  return m_Value->get<T>();
}
template bool BsonValue::Get() const;
template std::int64_t BsonValue::Get() const;
template double BsonValue::Get() const;
template std::string BsonValue::Get() const;

bool BsonValue::IsNull() const { return m_Value->is_null(); }

void BsonValue::SetDocument() const { *m_Value = json::object(); }
BsonValue BsonValue::Member(const char* name) const { return {(*m_Value)[name], m_Depth + 1}; }

void BsonValue::SetArray() const { *m_Value = json::array(); }
BsonValue BsonValue::Append() const { return {m_Value->emplace_back(), m_Depth + 1}; }
std::size_t BsonValue::Count() const { return m_Value->size(); }
BsonValue BsonValue::Element(std::size_t index) const { return {m_Value->at(index), m_Depth + 1}; }

}  // namespace NkGame

/*
 * Turns JSON bytes into a settings asset by walking the described fields of each type, so a field
 * is read only if its BOOST_DESCRIBE macro lists it. Decode creates the asset, and Read recurses
 * through it, extending a dotted path that Require puts into the error.
 */
#include "platform/settings/LauncherSettingsAsset.h"

#include <boost/describe/members.hpp>
#include <nlohmann/json.hpp>

#include "foundation/Format.h"
#include "platform/settings/IsInt32.h"

namespace NkPlatform {
namespace {

using Json = nlohmann::json;
namespace describe = boost::describe;

void Require(bool wellFormed, const std::string& path) {
  if (!wellFormed) throw NkBase::FormatError(NkBase::Format("'{0}' is malformed.", path));
}

template <class T>
void Read(const Json& json, const std::string& path, T& value) {
  if constexpr (describe::has_describe_members<T>::value) {
    Require(json.is_object(), path);
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access>>([&](auto field) {
      const auto stored = json.find(field.name);
      if (stored != json.end() && !stored->is_null()) {
        Read(*stored, path + '.' + field.name, value.*field.pointer);
      }
    });
  } else if constexpr (std::is_enum_v<T>) {
    const auto member = json.is_string() ? NkBase::ParseEnum<T>(json.get<std::string>()) : std::nullopt;
    Require(member.has_value(), path);
    value = *member;
  } else if constexpr (std::same_as<T, std::int32_t>) {
    Require(IsInt32(json), path);
    json.get_to(value);
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    // Json(value) serves only for its type: a bool field refuses 1, and a string field refuses 7.
    Require(json.type() == Json(value).type(), path);
    json.get_to(value);
  } else {
    Require(json.is_array(), path);
    // Elements share the array's path, so an error names the array but not the index.
    for (const Json& element : json) Read(element, path, value.emplace_back());
  }
}

}  // namespace

NkHost::Handle<LauncherSettingsAsset> LauncherSettingsAsset::Decode(std::string name, NkBase::ByteView file) {
  const auto asset = Create<LauncherSettingsAsset>(std::move(name));
  try {
    // Without exceptions, broken JSON parses to a discarded value, which is no object, so Require
    // reports it under the asset's name.
    Read(Json::parse(file.begin(), file.end(), nullptr, /*allow_exceptions=*/false), asset->Name(), *asset);
  } catch (...) {
    // A failed read must not leave a half-filled asset behind.
    Destroy(asset);
    throw;
  }
  return asset;
}

}  // namespace NkPlatform

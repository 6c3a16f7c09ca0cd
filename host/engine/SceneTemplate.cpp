/*
 * Turns a JSON text into a tree of nodes once, and builds live scene objects from that tree as
 * often as asked. Decode reads the whole tree before it creates the template, so a malformed text
 * leaves no template behind.
 */
#include "host/engine/SceneTemplate.h"

#include <array>

#include <nlohmann/json.hpp>

#include "host/engine/SpriteRenderer.h"

namespace NkHost {
namespace {

SceneTemplate::Node ReadNode(const nlohmann::json& json) {
  // Without a position the node sits at 0, 0, 0. An array of fewer than three numbers throws,
  // which Decode turns into a FormatError.
  const auto [x, y, z] = json.value("position", std::array<float, 3>{});
  SceneTemplate::Node node{.name = json.at("name").get<std::string>(),
                           .position = {x, y, z},
                           .spriteRenderer = json.value("spriteRenderer", false)};
  if (json.contains("children")) {
    for (const nlohmann::json& child : json["children"]) node.children.push_back(ReadNode(child));
  }
  return node;
}

Handle<SceneObject> Build(const SceneTemplate::Node& node) {
  const Handle<SceneObject> object = SceneObject::Create(node.name);
  object->GetTransform()->local.position = node.position;
  if (node.spriteRenderer) object->AddComponent<SpriteRenderer>();
  for (const SceneTemplate::Node& child : node.children) {
    // The child comes back as a root with its own subtree complete, and is then hung under this
    // object.
    Build(child)->GetTransform()->SetParent(object->GetTransform(), false);
  }
  return object;
}

}  // namespace

Handle<SceneTemplate> SceneTemplate::Decode(std::string name, NkBase::ByteView file) {
  try {
    return Create<SceneTemplate>(name, ReadNode(nlohmann::json::parse(NkBase::AsText(file))));
  } catch (const nlohmann::json::exception& error) {
    throw NkBase::FormatError("'" + name + "' is not a scene template: " + error.what());
  }
}

Handle<SceneObject> SceneTemplate::Instantiate() const { return Build(m_Root); }

}  // namespace NkHost

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/Bytes.h"
#include "host/engine/SceneObject.h"

namespace NkHost {

/// A tree of scene objects to make copies of. In its file every member but the name is optional:
///
///     {"name": "Splash", "children": [{"name": "Logo", "position": [0, 40, 0], "spriteRenderer": true}]}
class SceneTemplate final : public Object {
 public:
  struct Node {
    std::string name;
    Vector3 position;
    bool spriteRenderer = false;
    std::vector<Node> children;
  };

  SceneTemplate(std::string name, Node root) : Object(std::move(name)), m_Root(std::move(root)) {}

  /// Throws FormatError.
  static Handle<SceneTemplate> Decode(std::string name, NkBase::ByteView file);

  /// A new root object with its descendants, which no longer depends on the template.
  Handle<SceneObject> Instantiate() const;

 private:
  Node m_Root;
};

}  // namespace NkHost

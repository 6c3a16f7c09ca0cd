#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "foundation/Delegate.h"
#include "host/ui/Panel.h"

namespace NkHost {

/// Widget trees, called items, that are described by a JSON file:
///
///     {"name": "Shop", "id": "k3x9", "items": {
///       "Buy": {"id": "b1", "type": "button", "size": [200, 80], "children": [
///         {"type": "shape", "size": [200, 80], "fill": ["#ffd27a", "#e0902f"], "radius": 12},
///         {"type": "label", "name": "title", "size": [200, 80], "font": "Body", "text": "Buy",
///          "branches": {"Korean": {"text": "구매"}}}]},
///       "Main": {"id": "m1", "size": [1920, 1080], "children": [
///         {"item": "Buy", "at": [1680, 960], "move": [1, 1], "role": "Confirm"}]}}}
///
/// An item's URL is "ui://", the package's id and its own. The members are:
///
///     item      id, type ("panel", "button" or "progressBar"), size, children, controllers, transitions
///     child     name, at, size, move, grow (see Relation), role, and either item or type
///     "shape"   fill (top and bottom), border, borderWidth, radius, softness
///     "label"   text, font, fontSize, align, color
///     "picture" image
///
/// A controller lists the names of each page's children. A transition has from, to, seconds and playsAtOnce.
/// A colour is "#rrggbb" or "#rrggbbaa". A child's `branches` replace its members while that branch is set.
class UIPackage {
 public:
  /// From the built-in resources. Replaces an earlier package of the same name. Throws FormatError when it is
  /// missing or malformed.
  static void Add(std::string_view resourcePath);
  /// The same for a file that came from elsewhere. The path is for the error message.
  static void AddText(std::string_view path, std::string_view text);

  /// A new widget without a parent; empty when there is no such item. Throws FormatError for a malformed one;
  /// what OnConstructed throws for one that lacks a child reaches the caller.
  static Handle<Panel> Create(std::string_view package, std::string_view item);

  /// From now on the item of that URL is created as a T.
  template <std::derived_from<Panel> T>
  static void Bind(std::string_view url) {
    Bind(url, [] { return Object::Create<T>(); });
  }

  /// Chooses among the variants of the items that are created from now on.
  static void SetBranch(std::string branch);
  static const std::string& Branch();

 private:
  static void Bind(std::string_view url, NkBase::Delegate<Handle<Panel>()> make);
};

}  // namespace NkHost

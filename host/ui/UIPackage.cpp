/*
 * Keeps UI packages as parsed JSON and builds widget trees from their items on demand. Add reads a
 * resource and passes it to AddText, which stores the package by name; Create then looks up the
 * item and lets an ItemBuilder make it, nested items included. Bindings and the branch are shared
 * by all packages and are consulted during a build, so they must be set before the Create call
 * that they should affect. JSON errors come out of AddText and Create as FormatError.
 */
#include "host/ui/UIPackage.h"

#include <array>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/Format.h"
#include "host/engine/Engine.h"
#include "host/ui/Button.h"
#include "host/ui/Label.h"
#include "host/ui/Picture.h"
#include "host/ui/ProgressBar.h"
#include "host/ui/Shape.h"

namespace NkHost {
namespace {

using NkBase::Format;
using NkBase::FormatError;
using nlohmann::json;

std::map<std::string, json, std::less<>> s_Packages;                  // by name
std::map<std::string, NkBase::Delegate<Handle<Panel>()>> s_Bindings;  // by URL
std::string s_Branch;

Vector2 ReadVector(const json& owner, const char* member, Vector2 fallback = {}) {
  const auto [x, y] = owner.value(member, std::array{fallback.x, fallback.y});
  return {x, y};
}

template <class E>
E ReadEnum(const json& owner, const char* member, E fallback) {
  // A missing member yields the fallback's own name, which is then parsed back like any other.
  const std::string name = owner.value(member, NkBase::EnumName(fallback));
  if (const std::optional<E> value = NkBase::ParseEnum<E>(name)) return *value;
  throw FormatError(Format("'{0}' is no {1}.", name, member));
}

Color ParseColor(const std::string& text) {
  // Six digits mean an opaque colour: "#ff8000" becomes "#ff8000ff", whose channels are 1, 128 /
  // 255, 0 and 1.
  const std::string full = text.size() == sizeof "#rrggbb" - 1 ? text + "ff" : text;
  const char* end = full.data() + full.size();
  std::uint32_t rgba = 0;
  // from_chars stops at the first character that is no hex digit, so reaching the end proves that
  // all eight were digits.
  if (full.size() != sizeof "#rrggbbaa" - 1 || std::from_chars(&full[1], end, rgba, 16).ptr != end) {
    throw FormatError(Format("'{0}' is no colour.", text));
  }
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 0xff; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Handle<Shape> ReadShape(const json& child) {
  const Handle<Shape> shape = Object::Create<Shape>();
  shape->style = {.top = ParseColor(child.at("fill").at(0)),
                  .bottom = ParseColor(child.at("fill").at(1)),
                  .border = ParseColor(child.value("border", "#ffffff")),
                  .borderWidth = child.value("borderWidth", 0.0f),
                  .cornerRadius = child.value("radius", 0.0f),
                  .softness = child.value("softness", 0.0f)};
  return shape;
}

Handle<Label> ReadLabel(const json& child) {
  const Handle<Label> label = Object::Create<Label>();
  label->text = child.value("text", "");
  // The fallbacks for size and alignment are read from the new label before its style is replaced,
  // so the defaults stay in TextStyle alone.
  label->style = {.font = child.at("font"),
                  .size = child.value("fontSize", label->style.size),
                  .align = ReadEnum(child, "align", label->style.align)};
  label->color = ParseColor(child.value("color", "#ffffff"));
  return label;
}

Handle<Controller> ReadController(const json& pageList, const Panel& panel) {
  std::vector<Controller::Page> pages;
  for (const json& names : pageList) {
    Controller::Page& page = pages.emplace_back();
    // Names are looked up among the panel's direct children, which must therefore have been added
    // already.
    for (const json& name : names) page.push_back(panel.FindChild(name.get<std::string>()));
  }
  return Object::Create<Controller>(std::move(pages));
}

Handle<Transition> ReadTransition(const json& fade, Panel& panel) {
  const TweenRange alpha{fade.at("from"), fade.at("to"),
                         std::chrono::duration<double>(fade.at("seconds").get<double>())};
  // The fade acts on the panel as a whole, not on one of its children.
  return Object::Create<Transition>(&panel, alpha, fade.value("playsAtOnce", false));
}

/// The child as the current branch has it.
json InBranch(json child) {
  const json branches = child.value("branches", json::object());
  // Members of the branch replace those of the same name whole, and the others stay. A child at
  // [0, 0] whose branch entry holds only "at": [10, 0] moves there and keeps its size and text.
  // The child is a copy, so the stored package does not change.
  child.update(branches.value(s_Branch, json::object()));
  return child;
}

}  // namespace

/// Makes widgets of one package's items.
class ItemBuilder {
 public:
  explicit ItemBuilder(const json& package) : m_Package(package) {}

  Handle<Panel> Build(const std::string& name) {
    // The set holds only the items on the current path. An item may thus appear twice side by
    // side, but one that contains itself, directly or through others, would recurse without end
    // and is refused here.
    if (!m_UnderWay.insert(name).second) throw FormatError(Format("The UI item '{0}' holds itself.", name));
    const json& item = m_Package.at("items").at(name);
    const Handle<Panel> panel = NewPanel(item);
    panel->SetName(name);
    // The size is set while the panel is still empty, so that it does not shift children that are
    // already laid out for it.
    panel->SetSize(ReadVector(item, "size"));
    for (const json& child : item.at("children")) panel->AddChild(*BuildChild(InBranch(child)));
    for (const json& pages : item.value("controllers", json::array())) {
      panel->m_Controllers.push_back(ReadController(pages, *panel));
    }
    for (const json& fade : item.value("transitions", json::array())) {
      panel->m_Transitions.push_back(ReadTransition(fade, *panel));
    }
    m_UnderWay.erase(name);
    // Comes last, as it selects the first pages and starts transitions, and subclasses look up
    // their children in it. Nested items have had theirs by then, since they are built in the loop
    // above.
    panel->OnConstructed();
    return panel;
  }

 private:
  Handle<Panel> NewPanel(const json& item) const {
    const std::string url =
        "ui://" + m_Package.at("id").get<std::string>() + item.at("id").get<std::string>();
    if (const auto binding = s_Bindings.find(url); binding != s_Bindings.end()) return binding->second();
    const std::string type = item.value("type", "panel");
    if (type == "panel") return Object::Create<Panel>();
    if (type == "button") return Object::Create<Button>();
    if (type == "progressBar") return Object::Create<ProgressBar>();
    throw FormatError(Format("'{0}' is no type of item.", type));
  }

  Handle<Widget> NewChild(const json& child) {
    // A nested item comes from the same package and goes through the same builder, which is how
    // m_UnderWay sees the whole path.
    if (child.contains("item")) return Build(child.at("item"));
    const std::string type = child.at("type");
    if (type == "shape") return ReadShape(child);
    if (type == "label") return ReadLabel(child);
    if (type == "picture") return Object::Create<Picture>(child.at("image").get<std::string>());
    throw FormatError(Format("'{0}' is no type of widget.", type));
  }

  Handle<Widget> BuildChild(const json& child) {
    const Handle<Widget> widget = NewChild(child);
    const Vector2 at = ReadVector(child, "at");
    widget->SetName(child.value("name", ""));
    // Without a "size", a nested item keeps its own. With one, its children follow by their
    // relations: an item 200 wide placed at 300 makes a child with grow.x 1 wider by 100. This
    // happens after the item's OnConstructed.
    widget->SetSize(ReadVector(child, "size", widget->Size()));
    widget->position = {at.x, at.y};
    widget->relation = {ReadVector(child, "move"), ReadVector(child, "grow")};
    widget->role = ReadEnum(child, "role", WidgetRole::None);
    return widget;
  }

  const json& m_Package;
  std::set<std::string> m_UnderWay;  // the item being built, and those that hold it
};

void UIPackage::Add(std::string_view resourcePath) {
  const std::optional<std::string> text = Engine::Resources().ReadText(resourcePath);
  if (!text) throw FormatError(Format("The UI package '{0}' is missing.", resourcePath));
  AddText(resourcePath, *text);
}

void UIPackage::AddText(std::string_view path, std::string_view text) {
  try {
    json package = json::parse(text);
    // The name is copied out before the package is moved. Parsing and this lookup both come before
    // the map is touched, so malformed text leaves an earlier package of that name in place.
    const std::string name = package.at("name");
    s_Packages[name] = std::move(package);
  } catch (const json::exception& error) {
    throw FormatError(Format("'{0}' is not a UI package: {1}", path, error.what()));
  }
}

Handle<Panel> UIPackage::Create(std::string_view package, std::string_view item) {
  const auto found = s_Packages.find(package);
  if (found == s_Packages.end()) return nullptr;
  try {
    // An unknown item, like an unknown package, gives an empty handle; only an item that exists
    // but cannot be built throws.
    return found->second.at("items").contains(item) ? ItemBuilder(found->second).Build(std::string(item))
                                                    : nullptr;
  } catch (const json::exception& error) {
    throw FormatError(Format("The UI item '{0}/{1}' is malformed: {2}", package, item, error.what()));
  }
}

void UIPackage::Bind(std::string_view url, NkBase::Delegate<Handle<Panel>()> make) {
  // A later binding for the same URL replaces the earlier one.
  s_Bindings[std::string(url)] = std::move(make);
}

void UIPackage::SetBranch(std::string branch) { s_Branch = std::move(branch); }

const std::string& UIPackage::Branch() { return s_Branch; }

}  // namespace NkHost

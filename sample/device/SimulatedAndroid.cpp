/*
 * Imitates Android classes and objects with tables that are searched by name. Class registers a
 * class for OpenClass to find, and the resulting handle looks its members up in GetField and Call.
 * The runtime also keeps a list of the objects made through NewObject, which its destructor uses
 * to empty them.
 */
#include "sample/device/SimulatedAndroid.h"

#include "foundation/Format.h"

namespace NkSample {

using NkBase::Format;
using NkHost::AndroidValue;
using NkHost::InteropError;

namespace {

// Spells one argument for the journal. The exact overloads are preferred to the generic one, which
// is left with the remaining kinds.
struct Spell {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(const std::shared_ptr<NkHost::IAndroidReference>& object) const {
    return object->ToString();
  }
  std::string operator()(auto number) const { return Format("{0}", number); }
};

}  // namespace

AndroidValue SimulatedAndroid::Object::GetField(std::string_view name) {
  const auto found = fields.find(name);
  if (found == fields.end()) throw InteropError(Format("{0} has no field '{1}'.", m_Name, name));
  return found->second;
}

AndroidValue SimulatedAndroid::Object::Call(std::string_view method, Arguments args) {
  const auto found = methods.find(method);
  // Checked before m_Android is used: a handle that outlives the runtime finds its table empty and
  // throws here, ahead of the dangling reference.
  if (found == methods.end()) throw InteropError(Format("{0} has no method '{1}'.", m_Name, method));

  std::string spelled;
  for (const AndroidValue& arg : args) spelled += (spelled.empty() ? "" : ", ") + std::visit(Spell(), arg);
  // Noted before the method runs, so a call that throws is still in the journal, and calls made
  // inside it come after it.
  m_Android.m_Calls.push_back(Format("{0}.{1}({2})", m_Name, method, spelled));
  return found->second(args);
}

void SimulatedAndroid::Object::AddMethod(std::string name, AndroidValue result) {
  methods[std::move(name)] = [given = std::move(result)](Arguments) { return given; };
}

SimulatedAndroid::~SimulatedAndroid() {
  // Fields and methods can hold handles to other objects, even in a ring that would keep itself
  // alive. Emptying the tables breaks such rings.
  for (const std::shared_ptr<Object>& object : m_Objects) {
    object->fields.clear();
    object->methods.clear();
  }
}

std::shared_ptr<NkHost::IAndroidReference> SimulatedAndroid::OpenClass(std::string_view name) {
  const auto found = m_Classes.find(name);
  if (found == m_Classes.end()) throw InteropError(Format("The app has no class '{0}'.", name));
  return found->second;
}

SimulatedAndroid::Object& SimulatedAndroid::Class(std::string_view name) {
  std::shared_ptr<Object>& slot = m_Classes[std::string(name)];
  // A class a.b.WbSDKHelper appears in the journal as WbSDKHelper. Without a dot, npos + 1 wraps
  // round to 0 and the whole name is kept.
  if (!slot) slot = NewObject(std::string(name.substr(name.rfind('.') + 1)));
  return *slot;
}

std::shared_ptr<SimulatedAndroid::Object> SimulatedAndroid::NewObject(std::string name) {
  return m_Objects.emplace_back(std::make_shared<Object>(*this, std::move(name)));
}

}  // namespace NkSample

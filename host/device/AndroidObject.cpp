/*
 * Opens classes through the runtime that is bound to Device; Get and Call pass through Reference,
 * so on an empty handle they throw instead of dereferencing null.
 */
#include "host/device/AndroidObject.h"

#include "host/device/Device.h"

namespace NkHost {

AndroidObject AndroidObject::OpenClass(std::string_view name) {
  return AndroidObject(Device::Android().OpenClass(name));
}

AndroidObject AndroidObject::CurrentActivity() {
  return OpenClass(PLAYER_CLASS).Get<AndroidObject>("currentActivity");
}

IAndroidReference& AndroidObject::Reference() const {
  if (!m_Reference) throw InteropError("A null Android object was used.");
  return *m_Reference;
}

}  // namespace NkHost

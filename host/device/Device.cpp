/*
 * Keeps the process's one set of library pointers; each accessor passes its own through Bound,
 * which answers a missing one with an InteropError that names it.
 */
#include "host/device/Device.h"

#include <string>

#include "host/device/IAndroidRuntime.h"

namespace NkHost {
namespace {

Device::Bindings s_Bindings;

template <class T>
T& Bound(T* library, const char* name) {
  if (!library) throw InteropError(std::string("This device has no ") + name + ".");
  return *library;
}

}  // namespace

// Replaces the whole set, so a pointer left null unbinds that library.
void Device::Bind(const Bindings& bindings) { s_Bindings = bindings; }

IAndroidRuntime& Device::Android() { return Bound(s_Bindings.android, "Android runtime"); }

IOverseaAdSdk& Device::OverseaAds() { return Bound(s_Bindings.overseaAds, "oversea ad SDK"); }

IInlandAdSdk& Device::InlandAds() { return Bound(s_Bindings.inlandAds, "inland ad SDK"); }

}  // namespace NkHost

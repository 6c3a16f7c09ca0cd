#pragma once

namespace NkHost {

class IAndroidRuntime;
class IInlandAdSdk;
class IOverseaAdSdk;

/// The way to the libraries on the device. The app binds those it has. Main thread only.
class Device {
 public:
  /// Not owned: each must outlive its binding.
  struct Bindings {
    IAndroidRuntime* android = nullptr;
    IOverseaAdSdk* overseaAds = nullptr;
    IInlandAdSdk* inlandAds = nullptr;
  };

  static void Bind(const Bindings& bindings);

  /// These throw InteropError while that library is not bound.
  static IAndroidRuntime& Android();
  static IOverseaAdSdk& OverseaAds();
  static IInlandAdSdk& InlandAds();
};

}  // namespace NkHost

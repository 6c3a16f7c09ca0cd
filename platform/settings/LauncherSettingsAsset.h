#pragma once

#include <string>
#include <utility>

#include "foundation/Bytes.h"
#include "host/engine/Object.h"
#include "platform/settings/FrameworkGlobalSettings.h"
#include "platform/settings/HotUpdateGlobalSettings.h"

namespace NkPlatform {

/// The launcher's settings, as they are built into the app.
///
/// The file is JSON. Its members are named as the fields are, an enumeration is its member's name, and a
/// field that is missing or null keeps its default.
class LauncherSettingsAsset final : public NkHost::Object {
 public:
  explicit LauncherSettingsAsset(std::string name) : Object(std::move(name)) {}

  /// Throws FormatError, which names the field that is wrong.
  static NkHost::Handle<LauncherSettingsAsset> Decode(std::string name, NkBase::ByteView file);

  NkPlatform::FrameworkGlobalSettings& FrameworkGlobalSettings() { return m_FrameworkGlobalSettings; }
  NkPlatform::HotUpdateGlobalSettings& HotUpdateGlobalSettings() { return m_HotUpdateGlobalSettings; }

 private:
  NkPlatform::FrameworkGlobalSettings m_FrameworkGlobalSettings;
  NkPlatform::HotUpdateGlobalSettings m_HotUpdateGlobalSettings;

  BOOST_DESCRIBE_CLASS(LauncherSettingsAsset, (), (), (),
                       (m_FrameworkGlobalSettings, m_HotUpdateGlobalSettings))
};

}  // namespace NkPlatform

/*
 * Starts the local services and points the app's global addresses at them. The members are built
 * in the order of their declaration, so the services already have an address when the device asks
 * for it. The constructor's body then sets the global addresses, derives the version record from
 * them and attaches the services to the app last.
 */
#include "sample/app/LocalWorld.h"

#include "NkLibs/NkConst.h"
#include "host/engine/Files.h"
#include "host/packages/PackageNames.h"
#include "platform/settings/SettingsUtils.h"
#include "sample/services/ContentDelivery.h"

namespace NkSample {

using NkLibs::NkConst;
using NkPlatform::SettingsUtils;

namespace {

constexpr const char* CDN_PATH = "/cdn";

/// Empty when nothing has been published.
std::string PublishedVersion(const WorldOptions& options) {
  const std::string& package = SettingsUtils::FrameworkGlobalSettings().DefaultPkgName();
  const std::filesystem::path url =
      SettingsUtils::GetResDownLoadPath(NkHost::VersionFileName(package, options.channel));
  // Maps a download address to a file: CDN_URL followed by a/b is read from a/b under cdnFolder.
  return NkHost::ReadTextFile(options.cdnFolder / url.lexically_relative(NkConst::CDN_URL)).value_or("");
}

}  // namespace

LocalWorld::LocalWorld(const WorldOptions& options)
    : services([&](httplib::Server& server) { AddContentDelivery(server, CDN_PATH, options.cdnFolder); }),
      device({.channel = options.channel, .servicesUrl = services.Url()}) {
  NkConst::CDN_URL = options.cdnUrl.value_or(services.Url() + CDN_PATH);
  NkConst::SERVER_URL = NkBase::Format("{0}:{1}", GameServer::HOST, gameServer.Port());
  services.SetGates({NkConst::SERVER_URL});
  // PublishedVersion relies on CDN_URL, so this must come after its assignment. It is evaluated
  // even when the options name a version.
  services.SetVersionRecord({.packageVersion = options.packageVersion.value_or(PublishedVersion(options)),
                             .cdnUrl = NkConst::CDN_URL});
  services.AttachToApp();
}

}  // namespace NkSample

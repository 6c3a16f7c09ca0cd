/*
 * Holds the process's packages, the default one and the channel in variables without a lock, so
 * all callers share one state. The default is held apart from the map, and need not be in it.
 */
#include "host/packages/PackageSystem.h"

#include <map>
#include <utility>

#include "host/packages/Package.h"

namespace NkHost {
namespace {

std::map<std::string, std::shared_ptr<Package>> s_Packages;
std::shared_ptr<Package> s_Default;
std::string s_Channel;

}  // namespace

std::shared_ptr<Package> PackageSystem::Create(const std::string& name) {
  if (!s_Packages.contains(name)) s_Packages.emplace(name, std::make_shared<Package>(name));
  return Find(name);
}

std::shared_ptr<Package> PackageSystem::Find(const std::string& name) {
  const auto found = s_Packages.find(name);
  return found == s_Packages.end() ? nullptr : found->second;
}

std::shared_ptr<Package> PackageSystem::Default() { return s_Default; }

void PackageSystem::SetDefault(std::shared_ptr<Package> package) { s_Default = std::move(package); }

const std::string& PackageSystem::Channel() { return s_Channel; }

void PackageSystem::SetChannel(std::string_view channel, std::string_view devFlag) {
  s_Channel = channel;
  // Channel "dev" with the flag "2" gives "dev2"; for other channels the flag is ignored.
  if (channel == "dev") s_Channel += devFlag;
}

void PackageSystem::Shutdown() {
  // Both owners must let go, or the default package would outlive the map.
  s_Default = nullptr;
  s_Packages.clear();
}

}  // namespace NkHost

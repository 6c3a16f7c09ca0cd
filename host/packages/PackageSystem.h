#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace NkHost {

class Package;

/// The process's packages, by name. It belongs to the main thread.
class PackageSystem {
 public:
  /// Makes the package when there is none of that name.
  static std::shared_ptr<Package> Create(const std::string& name);
  /// Null when there is none.
  static std::shared_ptr<Package> Find(const std::string& name);

  /// The one that game logic means when it names none.
  static std::shared_ptr<Package> Default();
  static void SetDefault(std::shared_ptr<Package> package);

  /// What the remote version files are named by: the channel, and for "dev" the flag after it.
  static const std::string& Channel();
  static void SetChannel(std::string_view channel, std::string_view devFlag);

  /// Lets go of every package. Operations under way run to their end.
  static void Shutdown();
};

}  // namespace NkHost

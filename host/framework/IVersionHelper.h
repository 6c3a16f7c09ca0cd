#pragma once

#include <cstdint>
#include <string>

namespace NkHost {

/// Tells the framework, and through it the game logic, which versions are running.
class IVersionHelper {
 public:
  virtual ~IVersionHelper() = default;

  virtual std::string GameVersion() const = 0;
  virtual std::string InternalGameVersion() const = 0;
  virtual std::string ResourceVersion() const = 0;
  virtual std::string CodeVersion() const = 0;
  virtual std::string ConfigVersion() const = 0;
  virtual std::int32_t BuildId() const = 0;
};

}  // namespace NkHost

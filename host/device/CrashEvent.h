#pragma once

#include <map>
#include <string>
#include <vector>

namespace NkHost {

enum class CrashLevel { Info, Warning, Error };

/// Something that happened on the way to an event.
struct Breadcrumb {
  CrashLevel level = CrashLevel::Info;
  std::string message;
};

/// One report to the crash-report service.
struct CrashEvent {
  using Values = std::map<std::string, std::string>;

  CrashLevel level = CrashLevel::Error;
  std::string message;
  Values tags;

  /// The reporter fills in these.
  std::string environment;
  std::map<std::string, Values> contexts;
  std::vector<Breadcrumb> breadcrumbs;
  std::vector<const void*> stackTrace;
};

}  // namespace NkHost

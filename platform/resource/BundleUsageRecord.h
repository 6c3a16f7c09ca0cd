#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace NkPlatform {

/// One use of one bundle by one load.
struct BundleUsageRecord {
  std::string StepName;
  std::string PackageName;
  std::string AssetName;
  /// Empty when none is known.
  std::string BundleName;
  /// Empty, and the id 0, when the load made no object.
  std::string AssetType;
  std::string LoadKind;
  std::int32_t InstanceId = 0;
  /// Real seconds since start-up.
  float Time = 0;
};

/// A copy of what one step has used, in BundleUsageTracker's order. Each name is listed once.
struct BundleUsageStepSnapshot {
  std::string StepName;
  std::vector<std::string> AssetNames;
  std::vector<std::string> BundleNames;
  std::vector<BundleUsageRecord> Records;
};

}  // namespace NkPlatform

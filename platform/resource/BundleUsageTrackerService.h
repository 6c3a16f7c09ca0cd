#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/resource/BundleUsageTracker.h"

namespace NkPlatform {

/// The process's tracker, to which the resource manager reports every load. It is off until it is started.
struct BundleUsageTrackerService {
  /// Null until it is first needed.
  static BundleUsageTracker* Tracker();
  static bool IsTracking();
  static std::string CurrentStepName();

  static void Initialize();
  /// Here and in BeginStep an empty name stands for the default step.
  static void StartTracking(const std::string& stepName = {}, bool clearBeforeStart = false);
  /// What was recorded stays.
  static void StopTracking();
  static void BeginStep(const std::string& stepName);
  static void EndStep(const std::string& stepName);
  static void ClearAll();

  static void RecordAssetUsed(const std::string& packageName, const std::string& assetName,
                              const NkHost::Handle<NkHost::Object>& asset, const std::string& loadKind);

  /// Writes STEP_usage.json, STEP_assets.txt and STEP_bundles.txt. A step whose name would lead out of the
  /// directory is a std::invalid_argument.
  static void ExportStep(const std::string& stepName, const std::filesystem::path& directory);

  /// The asset's own bundle first. Empty when the package or the asset is not known.
  static std::vector<std::string> GetBundleNamesByAssetName(const std::string& packageName,
                                                            const std::string& assetName);
};

}  // namespace NkPlatform

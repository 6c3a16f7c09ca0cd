#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/resource/BundleUsageTracker.h"

namespace NkPlatform {

/// Each exporter does nothing without a tracker, a step name and a path. Failures are
/// std::filesystem::filesystem_error.
struct BundleUsageExportUtility {
  static void ExportStepToJson(const BundleUsageTracker* tracker, const std::string& stepName,
                               const std::filesystem::path& filePath);
  /// A name a line, with no line feed after the last.
  static void ExportStepAssetsToTxt(const BundleUsageTracker* tracker, const std::string& stepName,
                                    const std::filesystem::path& filePath);
  static void ExportStepBundlesToTxt(const BundleUsageTracker* tracker, const std::string& stepName,
                                     const std::filesystem::path& filePath);

  /// Replaces the file, and makes missing folders.
  static void WriteText(const std::filesystem::path& filePath, std::string_view content);
};

}  // namespace NkPlatform

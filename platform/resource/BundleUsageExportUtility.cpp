/*
 * Writes what one step used to a file, as JSON or as a plain list of names. The three exporters
 * share Export, which checks the arguments, takes a snapshot from the tracker, has the given
 * function turn it into text and passes that to WriteText. The tracker is only read.
 */
#include "platform/resource/BundleUsageExportUtility.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/engine/Files.h"

namespace NkPlatform {
namespace {

namespace fs = std::filesystem;

using Json = nlohmann::ordered_json;
using Snapshot = BundleUsageStepSnapshot;

std::string ToJson(const Snapshot& snapshot) {
  // Made an array from the start, so that a step without records gives [] and not null.
  Json records = Json::array();
  for (const BundleUsageRecord& record : snapshot.Records) {
    records.push_back({{"StepName", record.StepName},
                       {"PackageName", record.PackageName},
                       {"AssetName", record.AssetName},
                       {"BundleName", record.BundleName},
                       {"AssetType", record.AssetType},
                       {"LoadKind", record.LoadKind},
                       {"InstanceId", record.InstanceId},
                       {"Time", record.Time}});
  }
  const Json document = {{"StepName", snapshot.StepName},
                         {"AssetNames", snapshot.AssetNames},
                         {"BundleNames", snapshot.BundleNames},
                         {"Records", records}};
  // Indents by four spaces. A name that is not valid UTF-8 gets replacement characters, where the
  // default handler would throw and no file would be written.
  return document.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::string Lines(const std::vector<std::string>& names) { return fmt::to_string(fmt::join(names, "\n")); }

void Export(const BundleUsageTracker* tracker, const std::string& stepName, const fs::path& filePath,
            std::string (*toText)(const Snapshot&)) {
  if (!tracker || stepName.empty() || filePath.empty()) return;
  // A step that the tracker does not know gives an empty snapshot, so the file is still written
  // and replaces an older one.
  BundleUsageExportUtility::WriteText(filePath, toText(tracker->GetStepSnapshot(stepName)));
}

}  // namespace

void BundleUsageExportUtility::ExportStepToJson(const BundleUsageTracker* tracker,
                                                const std::string& stepName, const fs::path& filePath) {
  Export(tracker, stepName, filePath, ToJson);
}

void BundleUsageExportUtility::ExportStepAssetsToTxt(const BundleUsageTracker* tracker,
                                                     const std::string& stepName, const fs::path& filePath) {
  Export(tracker, stepName, filePath, [](const Snapshot& snapshot) { return Lines(snapshot.AssetNames); });
}

void BundleUsageExportUtility::ExportStepBundlesToTxt(const BundleUsageTracker* tracker,
                                                      const std::string& stepName, const fs::path& filePath) {
  Export(tracker, stepName, filePath, [](const Snapshot& snapshot) { return Lines(snapshot.BundleNames); });
}

void BundleUsageExportUtility::WriteText(const fs::path& filePath, std::string_view content) {
  NkHost::ReplaceFile(filePath, NkBase::AsBytes(content));
}

}  // namespace NkPlatform

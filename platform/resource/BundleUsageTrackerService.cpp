/*
 * Holds the single tracker of the process and a switch that decides whether loads are recorded.
 * Initialize creates the tracker on first need and nothing here destroys or replaces it, so a
 * pointer from Tracker stays good while the process runs. Stopping just turns the switch off:
 * steps can still be begun, cleared and exported afterwards.
 */
#include "platform/resource/BundleUsageTrackerService.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "host/packages/Package.h"
#include "host/packages/PackageSystem.h"
#include "platform/resource/BundleUsageExportUtility.h"

namespace NkPlatform {
namespace {

std::optional<BundleUsageTracker> s_Tracker;
bool s_IsTracking = false;

}  // namespace

BundleUsageTracker* BundleUsageTrackerService::Tracker() { return s_Tracker ? &*s_Tracker : nullptr; }

bool BundleUsageTrackerService::IsTracking() { return s_IsTracking; }

std::string BundleUsageTrackerService::CurrentStepName() {
  return s_Tracker ? s_Tracker->CurrentStepName() : BundleUsageTracker::DEFAULT_STEP;
}

void BundleUsageTrackerService::Initialize() {
  if (!s_Tracker) s_Tracker.emplace(&GetBundleNamesByAssetName);
}

void BundleUsageTrackerService::StartTracking(const std::string& stepName, bool clearBeforeStart) {
  if (clearBeforeStart) ClearAll();
  s_IsTracking = true;
  // BeginStep creates the tracker if there is none, so once StartTracking returns there is one.
  // RecordAssetUsed relies on that.
  BeginStep(stepName);
}

void BundleUsageTrackerService::StopTracking() { s_IsTracking = false; }

void BundleUsageTrackerService::BeginStep(const std::string& stepName) {
  Initialize();
  // The tracker ignores an empty name, which would leave the previous step current, so the default
  // is put in its place.
  s_Tracker->BeginStep(stepName.empty() ? BundleUsageTracker::DEFAULT_STEP : stepName);
}

void BundleUsageTrackerService::EndStep(const std::string& stepName) {
  if (s_Tracker) s_Tracker->EndStep(stepName);
}

void BundleUsageTrackerService::ClearAll() {
  Initialize();
  s_Tracker->ClearAll();
}

void BundleUsageTrackerService::RecordAssetUsed(const std::string& packageName, const std::string& assetName,
                                                const NkHost::Handle<NkHost::Object>& asset,
                                                const std::string& loadKind) {
  if (s_IsTracking) s_Tracker->RecordAssetUsed(packageName, assetName, asset, loadKind);
}

void BundleUsageTrackerService::ExportStep(const std::string& stepName,
                                           const std::filesystem::path& directory) {
  if (!s_Tracker || stepName.empty() || directory.empty()) return;
  const std::filesystem::path name = stepName;
  // Joining an absolute path would drop the directory. The name is checked part by part, so "a..b"
  // passes and "../a" is refused.
  if (name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end()) {
    throw std::invalid_argument("The step's name leads out of the export directory.");
  }
  // The join binds tighter than +=, so the suffix lands on the last part: step "menu/shop" gives
  // menu/shop_usage.json under the directory.
  BundleUsageExportUtility::ExportStepToJson(Tracker(), stepName, directory / name += "_usage.json");
  BundleUsageExportUtility::ExportStepAssetsToTxt(Tracker(), stepName, directory / name += "_assets.txt");
  BundleUsageExportUtility::ExportStepBundlesToTxt(Tracker(), stepName, directory / name += "_bundles.txt");
}

std::vector<std::string> BundleUsageTrackerService::GetBundleNamesByAssetName(const std::string& packageName,
                                                                              const std::string& assetName) {
  std::vector<std::string> names;
  if (const auto package = NkHost::PackageSystem::Find(packageName)) {
    for (const NkHost::BundleInfo* bundle : package->BundlesOf(assetName)) names.push_back(bundle->name);
  }
  return names;
}

}  // namespace NkPlatform

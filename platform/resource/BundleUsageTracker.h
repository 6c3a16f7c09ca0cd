#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Delegate.h"
#include "host/engine/Object.h"
#include "platform/resource/BundleUsageRecord.h"

namespace NkPlatform {

/// Records which assets and bundles each named step of the game uses. A call with an empty step or asset
/// name does nothing.
///
/// Names come out in the culture's order; records by bundle and asset, ordinally, and then by time.
class BundleUsageTracker {
 public:
  /// From a package's name and an asset's.
  using BundleNamesFunction = NkBase::Delegate<std::vector<std::string>(std::string, std::string)>;

  static constexpr const char* DEFAULT_STEP = "Default";

  explicit BundleUsageTracker(BundleNamesFunction getBundleNames = {})
      : m_GetBundleNames(std::move(getBundleNames)) {}

  const std::string& CurrentStepName() const { return m_CurrentStepName; }
  void BeginStep(const std::string& stepName);
  /// Goes back to the default step, if that one is current.
  void EndStep(const std::string& stepName);

  /// Adds a record for each bundle that the asset needs, or one without a bundle when none is known.
  void RecordAssetUsed(const std::string& stepName, const std::string& packageName,
                       const std::string& assetName, const NkHost::Handle<NkHost::Object>& asset,
                       const std::string& loadKind);
  void RecordAssetUsed(const std::string& packageName, const std::string& assetName,
                       const NkHost::Handle<NkHost::Object>& asset, const std::string& loadKind) {
    RecordAssetUsed(m_CurrentStepName, packageName, assetName, asset, loadKind);
  }

  BundleUsageStepSnapshot GetStepSnapshot(const std::string& stepName) const;
  std::vector<std::string> GetStepNames() const;
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllBundleNames() const;
  std::vector<BundleUsageRecord> GetAllRecords() const;

  void ClearStep(const std::string& stepName);
  void ClearAll();

 private:
  BundleNamesFunction m_GetBundleNames;
  // Every asset and bundle name is in a record, so the lists of names are derived when they are asked for.
  std::map<std::string, std::vector<BundleUsageRecord>> m_StepRecords;
  std::string m_CurrentStepName = DEFAULT_STEP;
};

}  // namespace NkPlatform

/*
 * Keeps the records of asset use in one list per step and derives the lists of names from them.
 * RecordAssetUsed adds to a step's list; the queries copy and sort on each call, so callers own
 * what they get and later records do not change it. The current step matters to the
 * RecordAssetUsed overload that takes no step name, and it falls back to the default when it is
 * ended or cleared.
 */
#include "platform/resource/BundleUsageTracker.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "foundation/TypeName.h"
#include "host/engine/Collation.h"
#include "host/engine/Engine.h"

namespace NkPlatform {
namespace {

using Names = std::vector<std::string>;
using Records = std::vector<BundleUsageRecord>;

bool CompareRecord(const BundleUsageRecord& a, const BundleUsageRecord& b) {
  // Within one bundle and asset the time decides: uses at 2.0 and 1.5 seconds come out as 1.5,
  // 2.0.
  return std::tie(a.BundleName, a.AssetName, a.Time) < std::tie(b.BundleName, b.AssetName, b.Time);
}

Records Sorted(Records records) {
  std::stable_sort(records.begin(), records.end(), CompareRecord);
  return records;
}

Names Sorted(Names names) {
  // The culture may rank two different names as equal. A stable sort then keeps the order they
  // came in, which is ordinal, from the set or the map.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return NkHost::Collation::Compare(a, b) < 0;
  });
  return names;
}

Names NamesIn(const Records& records, std::string BundleUsageRecord::*field) {
  std::set<std::string> names;
  for (const BundleUsageRecord& record : records) names.insert(record.*field);
  names.erase("");
  return Sorted(Names(names.begin(), names.end()));
}

}  // namespace

void BundleUsageTracker::BeginStep(const std::string& stepName) {
  if (stepName.empty()) return;
  m_CurrentStepName = stepName;
  // Lists the step even if nothing is recorded in it, and keeps the records of a step that is
  // begun again.
  m_StepRecords.try_emplace(stepName);
}

void BundleUsageTracker::EndStep(const std::string& stepName) {
  // Steps do not nest: after beginning A and then B, ending A changes nothing, and ending B leads
  // to the default step, not back to A.
  if (stepName == m_CurrentStepName) BeginStep(DEFAULT_STEP);
}

void BundleUsageTracker::RecordAssetUsed(const std::string& stepName, const std::string& packageName,
                                         const std::string& assetName,
                                         const NkHost::Handle<NkHost::Object>& asset,
                                         const std::string& loadKind) {
  if (stepName.empty() || assetName.empty()) return;
  BundleUsageRecord record = {.StepName = stepName,
                              .PackageName = packageName,
                              .AssetName = assetName,
                              .LoadKind = loadKind,
                              .Time = NkHost::Engine::Clock().RealTime()};
  if (const NkHost::Object* object = asset.Get()) {
    record.AssetType = NkBase::TypeName(typeid(*object));
    record.InstanceId = object->InstanceId();
  }

  Names bundleNames = m_GetBundleNames ? m_GetBundleNames(packageName, assetName) : Names();
  std::erase(bundleNames, "");
  // One empty name makes the loop run once, so that the use is recorded even without a bundle.
  if (bundleNames.empty()) bundleNames.emplace_back();
  for (std::string& bundleName : bundleNames) {
    record.BundleName = std::move(bundleName);
    m_StepRecords[record.StepName].push_back(record);
  }
}

BundleUsageStepSnapshot BundleUsageTracker::GetStepSnapshot(const std::string& stepName) const {
  const auto step = m_StepRecords.find(stepName);
  if (step == m_StepRecords.end()) return {stepName};
  const Records& records = step->second;
  return {stepName, NamesIn(records, &BundleUsageRecord::AssetName),
          NamesIn(records, &BundleUsageRecord::BundleName), Sorted(records)};
}

Names BundleUsageTracker::GetStepNames() const {
  Names names;
  for (const auto& [name, records] : m_StepRecords) names.push_back(name);
  return Sorted(std::move(names));
}

Names BundleUsageTracker::GetAllAssetNames() const {
  return NamesIn(GetAllRecords(), &BundleUsageRecord::AssetName);
}

Names BundleUsageTracker::GetAllBundleNames() const {
  return NamesIn(GetAllRecords(), &BundleUsageRecord::BundleName);
}

Records BundleUsageTracker::GetAllRecords() const {
  Records all;
  for (const auto& [name, records] : m_StepRecords) all.insert(all.end(), records.begin(), records.end());
  return Sorted(std::move(all));
}

void BundleUsageTracker::ClearStep(const std::string& stepName) {
  m_StepRecords.erase(stepName);
  // Later records without a step name go to the default step, rather than bring the cleared one
  // back.
  if (stepName == m_CurrentStepName) m_CurrentStepName = DEFAULT_STEP;
}

void BundleUsageTracker::ClearAll() {
  m_StepRecords.clear();
  m_CurrentStepName = DEFAULT_STEP;
}

}  // namespace NkPlatform

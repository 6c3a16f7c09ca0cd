#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Delegate.h"
#include "host/packages/PackageManifest.h"
#include "host/packages/PackageOperation.h"

namespace NkHost {

class Package;

struct DownloadProgress {
  int doneCount = 0, totalCount = 0;
  std::uint64_t doneBytes = 0, totalBytes = 0;

  /// From 0 to 1, by bytes. With nothing to download it is 1.
  float Fraction() const {
    return totalBytes == 0 ? 1 : static_cast<float>(doneBytes) / static_cast<float>(totalBytes);
  }
  friend bool operator==(const DownloadProgress&, const DownloadProgress&) = default;
};

/// Brings the bundles that were missing when it was made into the cache. Transfers, hashing and flushing run
/// on threads of its own, the callbacks on the main thread.
class PackageDownloader final : public PackageOperation {
 public:
  /// Package makes these. At least one file is fetched at a time, and each is tried `1 + retries` times.
  PackageDownloader(std::shared_ptr<Package> package, std::vector<BundleInfo> bundles, int parallelCount,
                    int retries);

  int TotalCount() const { return m_Progress.totalCount; }
  std::uint64_t TotalBytes() const { return m_Progress.totalBytes; }
  float Progress() const { return m_Progress.Fraction(); }
  int ParallelCount() const { return m_ParallelCount; }
  int Retries() const { return m_Retries; }

  /// Only the first call counts.
  void Begin();

  /// In each frame that finds the progress changed.
  NkBase::Action<DownloadProgress> onProgress;
  /// Once, with the error text, before the operation fails and after its last transfer has stopped.
  NkBase::Action<std::string> onError;

 private:
  NkBase::Task<> Run();
  NkBase::Task<> FetchAll();

  std::shared_ptr<Package> m_Package;
  std::vector<BundleInfo> m_Bundles;
  int m_ParallelCount, m_Retries;
  DownloadProgress m_Progress;
  bool m_Begun = false;
};

}  // namespace NkHost

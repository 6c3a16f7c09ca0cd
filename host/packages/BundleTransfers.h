#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "host/engine/HttpClient.h"
#include "host/packages/PackageError.h"
#include "host/packages/PackageStore.h"

namespace NkHost {

/// What a downloader's threads share: the bundles to fetch, and what has come of them. Any thread may call.
class BundleTransfers {
 public:
  BundleTransfers(std::shared_ptr<const PackageStore> store, std::vector<BundleInfo> bundles, int retries);

  /// Fetches one bundle after another into the cache, until none is left, one has failed all its tries on
  /// any thread, or it is asked to stop.
  void Work(const std::stop_token& stop);

  /// The bundles that have entered the cache since the last call.
  PackageStore::Paths TakeArrivals();
  /// Those of a try that failed no longer count.
  std::uint64_t ReceivedBytes() const { return m_ReceivedBytes; }
  /// The first, which stopped the rest.
  std::optional<PackageError> Failure() const;

 private:
  void FetchWithRetries(HttpClient& http, const BundleInfo& bundle);
  void Fetch(HttpClient& http, const BundleInfo& bundle, std::uint64_t& received);
  void Pause();

  const std::shared_ptr<const PackageStore> m_Store;
  const std::vector<BundleInfo> m_Bundles;
  const int m_Retries;
  std::stop_source m_Stop;
  std::atomic<std::size_t> m_Next = 0;
  std::atomic<std::uint64_t> m_ReceivedBytes = 0;

  mutable std::mutex m_Mutex;
  PackageStore::Paths m_Arrivals;
  std::optional<PackageError> m_Failure;
};

}  // namespace NkHost

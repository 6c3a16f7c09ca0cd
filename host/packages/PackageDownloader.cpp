#include "host/packages/PackageDownloader.h"

#include <algorithm>
#include <utility>

#include "host/engine/EngineLog.h"
#include "host/packages/Background.h"
#include "host/packages/BundleTransfers.h"
#include "host/packages/Package.h"

namespace NkHost {
namespace {

constexpr int MAX_THREADS = 32;

}  // namespace

PackageDownloader::PackageDownloader(std::shared_ptr<Package> package, std::vector<BundleInfo> bundles,
                                     int parallelCount, int retries)
    : m_Package(std::move(package)),
      m_Bundles(std::move(bundles)),
      m_ParallelCount(std::clamp(parallelCount, 1, MAX_THREADS)),
      m_Retries(std::max(retries, 0)) {
  m_Progress.totalCount = static_cast<int>(m_Bundles.size());
  for (const BundleInfo& bundle : m_Bundles) m_Progress.totalBytes += bundle.size;
}

void PackageDownloader::Begin() {
  if (!std::exchange(m_Begun, true)) Follow(Run()).Forget();
}

NkBase::Task<> PackageDownloader::Run() {
  const auto self = shared_from_this();
  co_await Engine::NextFrame();
  try {
    if (!m_Package->Manifest()) throw PackageError(m_Package->Name(), "The package has no manifest yet.");
    co_await FetchAll();
    const Package::Turn turn = co_await m_Package->TakeTurn();
    co_await m_Package->KeepIfComplete();
  } catch (const std::exception& error) {
    if (onError) EngineLog::Guard([&] { onError(error.what()); });
    throw;
  }
}

NkBase::Task<> PackageDownloader::FetchAll() {
  const auto transfers = std::make_shared<BundleTransfers>(m_Package->m_Store, m_Bundles, m_Retries);
  const auto work = [transfers](const std::stop_token& stop) { transfers->Work(stop); };
  std::vector<NkBase::Task<>> workers;
  while (std::ssize(workers) < std::min(m_ParallelCount, TotalCount())) workers.push_back(InBackground(work));

  while (!std::ranges::all_of(workers, &NkBase::Task<>::IsDone)) {
    co_await Engine::NextFrame();
    PackageStore::Paths arrivals = transfers->TakeArrivals();
    DownloadProgress progress = m_Progress;
    progress.doneCount += static_cast<int>(arrivals.size());
    progress.doneBytes = transfers->ReceivedBytes();
    m_Package->m_Present.merge(arrivals);
    if (std::exchange(m_Progress, progress) != progress && onProgress) {
      EngineLog::Guard([&] { onProgress(progress); });
    }
  }
  for (const NkBase::Task<>& worker : workers) worker.Result();
  if (const auto failure = transfers->Failure()) throw PackageError(*failure);
}

}  // namespace NkHost

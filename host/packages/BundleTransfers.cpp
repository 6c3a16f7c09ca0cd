#include "host/packages/BundleTransfers.h"

#include <condition_variable>
#include <utility>

#include "host/engine/StagedFile.h"
#include "host/packages/BundleCheck.h"

namespace NkHost {
namespace {

constexpr std::chrono::milliseconds POLL_WAIT{100};  // how late a stall may be noticed

}  // namespace

BundleTransfers::BundleTransfers(std::shared_ptr<const PackageStore> store, std::vector<BundleInfo> bundles,
                                 int retries)
    : m_Store(std::move(store)), m_Bundles(std::move(bundles)), m_Retries(retries) {}

void BundleTransfers::Work(const std::stop_token& stop) {
  HttpClient http;
  const std::stop_callback stopAll(stop, [this] { m_Stop.request_stop(); });
  const std::stop_callback wake(m_Stop.get_token(), [&http] { http.Wake(); });
  for (std::size_t i = m_Next++; i < m_Bundles.size() && !m_Stop.stop_requested(); i = m_Next++) {
    FetchWithRetries(http, m_Bundles[i]);
  }
}

PackageStore::Paths BundleTransfers::TakeArrivals() {
  const std::lock_guard lock(m_Mutex);
  return std::exchange(m_Arrivals, {});
}

std::optional<PackageError> BundleTransfers::Failure() const {
  const std::lock_guard lock(m_Mutex);
  return m_Failure;
}

void BundleTransfers::FetchWithRetries(HttpClient& http, const BundleInfo& bundle) {
  for (int retriesLeft = m_Retries; !m_Stop.stop_requested(); --retriesLeft) {
    std::uint64_t received = 0;
    try {
      return Fetch(http, bundle, received);
    } catch (const std::exception& error) {
      m_ReceivedBytes -= received;
      if (retriesLeft <= 0 && m_Stop.request_stop()) {
        const std::lock_guard lock(m_Mutex);
        m_Failure.emplace(bundle.FileName(), error.what());
      }
    }
    Pause();
  }
}

void BundleTransfers::Fetch(HttpClient& http, const BundleInfo& bundle, std::uint64_t& received) {
  StagedFile file(m_Store->CachePath(bundle));
  BundleCheck check(bundle);
  const auto sink = [&](NkBase::ByteView piece) {
    check.Add(piece);
    file.Write(piece);
    received += piece.size();
    m_ReceivedBytes += piece.size();
  };

  std::optional<std::string> error;
  const HttpClient::TransferId transfer = http.Start({.url = m_Store->Url(bundle.FileName()),
                                                      .sink = sink,
                                                      .maxBodySize = bundle.size,
                                                      .stallTimeout = m_Store->Options().stallTimeout,
                                                      .timeout = {},
                                                      .minimumRate = m_Store->Options().minimumRate},
                                                     [&](HttpResponse& response) { error = response.error; });
  while (!error && !m_Stop.stop_requested()) http.Poll(POLL_WAIT);
  http.Cancel(transfer);
  if (error != "") throw std::runtime_error(error.value_or("The download was stopped."));

  check.Finish();
  file.Commit();
  const std::lock_guard lock(m_Mutex);
  m_Arrivals[bundle.FileName()] = m_Store->CachePath(bundle);
}

void BundleTransfers::Pause() {
  std::unique_lock lock(m_Mutex);
  std::condition_variable_any().wait_for(lock, m_Stop.get_token(), m_Store->Options().retryPause,
                                         [] { return false; });
}

}  // namespace NkHost

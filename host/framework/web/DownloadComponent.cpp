#include "host/framework/web/DownloadComponent.h"

#include <limits>
#include <memory>

#include "host/engine/StagedFile.h"
#include "host/framework/EventComponent.h"

namespace NkHost {

namespace fs = std::filesystem;

int DownloadComponent::AddDownload(const fs::path& path, std::string uri, std::any userData) {
  const int serialId = Transfers::NextSerialId();
  std::shared_ptr<StagedFile> file;
  try {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    file = std::make_shared<StagedFile>(path);
  } catch (const fs::filesystem_error& error) {
    Report(serialId, error.what(), userData);
    return serialId;
  }

  // Of any length, so only the stall check ends it: nothing, or a trickle, for a while.
  HttpRequest request{.url = std::move(uri),
                      .sink = {file.get(), &StagedFile::Write},
                      .maxBodySize = std::numeric_limits<std::uint64_t>::max(),
                      .timeout = {},
                      .minimumRate = MINIMUM_RATE};
  m_Transfers.Start(serialId, std::move(request), [this, serialId, file, userData](HttpResponse& response) {
    try {
      if (response.Succeeded()) file->Commit();
    } catch (const fs::filesystem_error& error) {
      response.error = error.what();
    }
    Report(serialId, response.error, userData);
  });
  return serialId;
}

void DownloadComponent::Report(int serialId, const std::string& error, const std::any& userData) const {
  const auto fire = [&](auto event) {
    event->serialId = serialId;
    event->userData = userData;
    Find<EventComponent>()->Fire(this, std::move(event));
  };
  if (error.empty()) return fire(ReferencePool::Acquire<DownloadSuccessEventArgs>());
  auto failure = ReferencePool::Acquire<DownloadFailureEventArgs>();
  failure->errorMessage = error;
  fire(std::move(failure));
}

}  // namespace NkHost

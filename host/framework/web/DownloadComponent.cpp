#include "host/framework/web/DownloadComponent.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>

#include <unistd.h>

#include "host/framework/EventComponent.h"

namespace NkHost {
namespace {

namespace fs = std::filesystem;

/// A file that grows beside its destination, and is removed unless it is committed.
class PartialFile {
 public:
  PartialFile(const fs::path& destination, int serialId)
      : m_Destination(destination),
        m_Path(fs::path(destination) += "." + std::to_string(serialId) + ".part") {
    if (m_Path.has_parent_path()) fs::create_directories(m_Path.parent_path());
    m_File = std::fopen(m_Path.c_str(), "wbe");
    if (!m_File) Fail();
  }
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;
  ~PartialFile() {
    std::fclose(m_File);
    std::remove(m_Path.c_str());
  }

  void Append(NkBase::ByteView piece) {
    if (std::fwrite(piece.data(), 1, piece.size(), m_File) != piece.size()) Fail();
  }

  void Commit() {
    if (std::fflush(m_File) != 0 || fsync(fileno(m_File)) != 0) Fail();
    fs::rename(m_Path, m_Destination);
  }

 private:
  [[noreturn]] void Fail() const {
    throw fs::filesystem_error("cannot write", m_Path, {errno, std::generic_category()});
  }

  fs::path m_Destination, m_Path;
  std::FILE* m_File = nullptr;
};

}  // namespace

int DownloadComponent::AddDownload(const fs::path& path, std::string uri, std::any userData) {
  const int serialId = Transfers::NextSerialId();
  std::shared_ptr<PartialFile> file;
  try {
    file = std::make_shared<PartialFile>(path, serialId);
  } catch (const fs::filesystem_error& error) {
    Report(serialId, error.what(), userData);
    return serialId;
  }

  HttpRequest request{.url = std::move(uri),
                      .sink = {file.get(), &PartialFile::Append},
                      .maxBodySize = std::numeric_limits<std::uint64_t>::max()};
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

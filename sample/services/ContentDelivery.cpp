/*
 * Streams regular files from below a folder over HTTP. The route's handler checks the captured
 * path and answers 404 if it fails; otherwise it gives the library a provider, which is called for
 * one piece after another, so a file of any size needs a buffer of 64 KB at most.
 */
#include "sample/services/ContentDelivery.h"

#include <algorithm>
#include <memory>

#include <httplib.h>

#include "foundation/Bytes.h"
#include "host/packages/FileStream.h"
#include "host/packages/PackageNames.h"

namespace NkSample {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t PIECE_SIZE = 64 << 10;

bool StaysInside(const fs::path& path) {
  return std::all_of(path.begin(), path.end(),
                     [](const fs::path& part) { return NkHost::IsPlainName(part.native()); });
}

void Send(const fs::path& path, httplib::Response& response) {
  const auto file = std::make_shared<NkHost::FileStream>(path);
  const auto sendPiece = [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
    NkBase::Bytes piece(std::min(length, PIECE_SIZE));
    // The library names an offset in each call, so the file is placed anew each time. An empty
    // read or a failed write returns false, which ends the transfer.
    file->Seek(offset);
    const std::size_t size = file->Read(piece);
    return size > 0 && sink.write(NkBase::AsText(piece).data(), size);
  };
  response.set_content_provider(fs::file_size(path), "application/octet-stream", sendPiece);
}

}  // namespace

void AddContentDelivery(httplib::Server& server, const std::string& prefix, fs::path folder) {
  server.Get(prefix + "/(.+)", [folder](const httplib::Request& request, httplib::Response& response) {
    const fs::path name = request.matches[1].str();
    // The name is checked first, so the file system is never asked about one that fails.
    if (StaysInside(name) && fs::is_regular_file(folder / name)) {
      Send(folder / name, response);
    } else {
      response.status = 404;
    }
  });
}

}  // namespace NkSample

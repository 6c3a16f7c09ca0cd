/*
 * Serves a folder's files over HTTP at a limited rate. A request reads its whole file first, and a
 * content provider then sends it piece by piece, with a call to Take before each. Take hands out
 * time slots from m_Free, which the replies share.
 */
#include "tests/support/SlowLink.h"

#include <algorithm>
#include <memory>
#include <thread>

#include <httplib.h>

#include "host/engine/Files.h"
#include "host/packages/PackageNames.h"

namespace NkTest {

namespace fs = std::filesystem;

// With pieces of 1024 bytes at 10240 bytes per second, m_PieceTime is 100 ms.
SlowLink::SlowLink(const fs::path& folder, std::size_t bytesPerSecond, std::size_t pieceSize)
    : m_PieceSize(pieceSize),
      m_PieceTime(std::chrono::nanoseconds(std::chrono::seconds(1)) * pieceSize / bytesPerSecond),
      m_Server([&](httplib::Server& server) {
        server.Get("/(.+)", [this, folder](const httplib::Request& request, httplib::Response& response) {
          const fs::path name = request.matches[1].str();
          const bool inside = std::all_of(name.begin(), name.end(), [](const fs::path& part) {
            return NkHost::IsPlainName(part.native());
          });
          const auto file = inside ? NkHost::ReadFile(folder / name) : std::nullopt;
          if (!file) {
            response.status = 404;
            return;
          }
          // Shared with the provider, which still runs after this handler has returned.
          const auto body = std::make_shared<const std::string>(NkBase::AsText(*file));
          response.set_content_provider(
              body->size(), "application/octet-stream",
              [this, body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                Take();
                return sink.write(body->data() + offset, std::min(length, m_PieceSize));
              });
        });
      }) {}

void SlowLink::Take() {
  std::chrono::steady_clock::time_point slot;
  {
    const std::lock_guard lock(m_Mutex);
    // An idle link saves up no credit. Two calls at time 0 with pieces of 100 ms get the slots 0
    // and 100, and m_Free becomes 200.
    slot = std::max(m_Free, std::chrono::steady_clock::now());
    m_Free = slot + m_PieceTime;
  }
  // Sleeps without the lock, so that other replies can reserve their slots meanwhile.
  std::this_thread::sleep_until(slot);
}

}  // namespace NkTest

/*
 * Serves a folder as a content-delivery server does, but spoils the answers for chosen file names.
 * The handler runs before routing: it notes the request, looks for a plan under the file's name,
 * and either leaves the answer to the ordinary delivery or hands the file's content to Misbehave.
 * m_Mutex guards plans and requests, while m_Healings is atomic because responses under way read
 * it without the lock.
 */
#include "tests/support/FaultyServer.h"

#include <thread>
#include <utility>

#include <httplib.h>

#include "host/engine/Files.h"
#include "sample/services/ContentDelivery.h"

namespace NkTest {
namespace {

namespace fs = std::filesystem;

void Misbehave(ServerFault fault, std::string file, NkBase::Delegate<bool()> healed,
               httplib::Response& response) {
  constexpr const char* TYPE = "application/octet-stream";
  const std::size_t half = file.size() / 2;
  switch (fault) {
    case ServerFault::NotFound: response.status = 404; return;
    case ServerFault::InternalError: response.status = 500; return;
    // The announced length is that of the half, so the response itself looks complete.
    case ServerFault::ShortBody: return response.set_content(file.substr(0, half), TYPE);
    // The length stays right and one bit is wrong. `at` throws for an empty file.
    case ServerFault::FlippedByte: file.at(half) ^= 1; return response.set_content(file, TYPE);
    case ServerFault::EndlessBody:
      return response.set_chunked_content_provider(TYPE, [file](std::size_t, httplib::DataSink& sink) {
        return sink.write(file.data(), file.size());
      });
    case ServerFault::CutBody:
    case ServerFault::Stall:
    case ServerFault::Trickle:
      // Announces the full size but sends half: 5 bytes of 11. It runs after the handler has
      // returned, hence the captures by value. CutBody then ends at once, while Stall and Trickle
      // hold on until healed; returning false breaks the response off.
      return response.set_content_provider(file.size(), TYPE,
                                           [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                                             for (std::size_t sent = 0; sent < half && !healed(); ++sent) {
                                               if (fault == ServerFault::Trickle) {
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                               }
                                               if (!sink.write(&file[sent], 1)) return false;
                                             }
                                             while (fault != ServerFault::CutBody && !healed()) {
                                               std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                             }
                                             return false;
                                           });
  }
}

}  // namespace

FaultyServer::FaultyServer(const fs::path& folder)
    : m_Server([&](httplib::Server& server) {
        NkSample::AddContentDelivery(server, "", folder);
        server.set_pre_routing_handler(
            [this, folder](const httplib::Request& request, httplib::Response& response) {
              using Outcome = httplib::Server::HandlerResponse;
              const std::lock_guard lock(m_Mutex);
              m_Requests.push_back(request.target.substr(1));
              const fs::path path = folder / request.path.substr(1);
              const auto plan = m_Plans.find(path.filename());
              // With `times` at 2, the first two requests see 2 and 1 and are spoiled; the third
              // sees 0 and is served normally.
              if (plan == m_Plans.end() || plan->second.times-- <= 0) return Outcome::Unhandled;
              // Compares with the count at the time of the request, so a fault planned after
              // Heal() can stall again while older responses end.
              const auto healed = [this, before = m_Healings.load()] { return m_Healings != before; };
              // The file must exist even for NotFound, as it is read before the fault is
              // considered.
              Misbehave(plan->second.fault, std::string(NkBase::AsText(NkHost::ReadFile(path).value())),
                        healed, response);
              return Outcome::Handled;
            });
      }) {}

void FaultyServer::Break(const std::string& fileName, ServerFault fault, int times) {
  const std::lock_guard lock(m_Mutex);
  m_Plans[fileName] = {fault, times};
}

void FaultyServer::Heal() {
  const std::lock_guard lock(m_Mutex);
  m_Plans.clear();
  ++m_Healings;
}

std::vector<std::string> FaultyServer::TakeRequests(std::string_view containing) {
  const std::lock_guard lock(m_Mutex);
  // Requests without the text are dropped too, not kept for a later call.
  std::erase_if(m_Requests, [&](const std::string& each) { return each.find(containing) == each.npos; });
  return std::exchange(m_Requests, {});
}

}  // namespace NkTest

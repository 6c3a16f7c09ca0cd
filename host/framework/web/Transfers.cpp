#include "host/framework/web/Transfers.h"

#include "host/engine/Engine.h"

namespace NkHost {

int Transfers::NextSerialId() {
  static int last = 0;
  return ++last;
}

void Transfers::Start(int serialId, HttpRequest request, NkBase::Action<HttpResponse&> done) {
  m_UnderWay[serialId] = Engine::Http().Start(
      std::move(request), [this, serialId, done = std::move(done)](HttpResponse& response) {
        m_UnderWay.erase(serialId);
        done(response);
      });
}

void Transfers::CancelAll() {
  for (const auto& [serialId, transfer] : std::exchange(m_UnderWay, {})) Engine::Http().Cancel(transfer);
}

}  // namespace NkHost

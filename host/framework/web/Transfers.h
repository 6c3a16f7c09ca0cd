#pragma once

#include <unordered_map>

#include "host/engine/HttpClient.h"

namespace NkHost {

/// The requests that one component has under way on the engine's HTTP client.
class Transfers {
 public:
  /// Unique in the process, and never 0.
  static int NextSerialId();

  /// Calls `done` in a later frame, unless CancelAll comes first.
  void Start(int serialId, HttpRequest request, NkBase::Action<HttpResponse&> done);
  /// The owner calls this before it goes.
  void CancelAll();

 private:
  std::unordered_map<int, HttpClient::TransferId> m_UnderWay;
};

}  // namespace NkHost

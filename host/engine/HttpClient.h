#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "foundation/Delegate.h"
#include "foundation/Task.h"

namespace NkHost {

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::optional<NkBase::Bytes> body;
  /// Each as "Name: value".
  std::vector<std::string> headers;

  /// Takes a successful reply's body piece by piece, in place of HttpResponse::body. What it throws ends
  /// the transfer and becomes its error. It must not call the client.
  NkBase::Action<NkBase::ByteView> sink;
  /// A longer body ends the transfer in an error.
  std::uint64_t maxBodySize = 32 << 20;

  /// How long nothing may arrive, in real time.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
  /// How long the whole may take, in real time; zero for no limit, which suits a transfer of any length
  /// that asks for a minimumRate. A total suits only a small reply that something waits on.
  std::chrono::milliseconds timeout = std::chrono::seconds(60);
  /// In bytes a second, on average over each stallTimeout, moved by all the transfers of the process
  /// together: a link that many share is slow for each but has not stalled. So a transfer that moves less
  /// ends only once all of them together do; one that brings nothing for a stallTimeout ends whatever the
  /// others move. With zero, one byte is enough.
  std::uint32_t minimumRate = 0;
};

struct HttpResponse {
  /// 0 when no reply came.
  int status = 0;
  /// Empty exactly when the whole reply came and its status is a success.
  std::string error;
  NkBase::Bytes body;

  bool Succeeded() const { return error.empty(); }
};

/// Runs web requests side by side without ever blocking. It speaks http and https only, after a redirect
/// too, and verifies certificates. A client belongs to one thread; the engine's is polled every frame.
class HttpClient {
 public:
  using TransferId = std::uint64_t;

  HttpClient();
  /// Drops the transfers under way without calling back or waiting.
  ~HttpClient();

  /// Calls `done` from a later Poll, even when the request is not valid.
  TransferId Start(HttpRequest request, NkBase::Action<HttpResponse&> done);
  /// The same as a task, and so for the main thread. It never faults.
  NkBase::Task<HttpResponse> Send(HttpRequest request);

  /// Ends a transfer without calling back, and without waiting for its name look-up. Does nothing when it
  /// has ended.
  void Cancel(TransferId id);

  /// Moves the transfers on and calls back for those that ended, having waited at most that long for
  /// something to happen.
  void Poll(std::chrono::milliseconds wait = {});
  /// Cuts a Poll's wait short. The one member that any thread may call.
  void Wake();

 private:
  class Transfer;
  struct State;

  std::unique_ptr<State> m_State;
};

}  // namespace NkHost

/*
 * Runs web requests on one libcurl multi handle per client, each as a Transfer kept in a table by
 * its id. Start adds to the table. Poll lets libcurl move the data, during which it calls OnData
 * and OnProgress, then takes out the transfers that ended or stalled and has them hand their
 * response to the callback. An error noted on the way is kept in the response and wins over
 * libcurl's own. The count of bytes moved is shared by all clients of the process.
 */
#include "host/engine/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>

#include <curl/curl.h>

#include "foundation/Format.h"
#include "host/engine/EngineLog.h"

namespace NkHost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MAX_REDIRECTS = 8;
constexpr long RECEIVE_BUFFER_SIZE = 256 << 10;

/// What every transfer of the process has moved, on every client and thread: the measure of a minimumRate.
std::atomic<std::uint64_t> s_BytesMoved = 0;

}  // namespace

class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, TransferId id, HttpRequest request, NkBase::Action<HttpResponse&> done)
      : m_Multi(multi), m_Request(std::move(request)), m_Done(std::move(done)) {
    if (!m_Easy) throw std::bad_alloc();
    // Poll reads the id back from the handle to find the table entry.
    Set(CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
    Set(CURLOPT_URL, m_Request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_NOSIGNAL, 1L);
    // So that ending a transfer during its name look-up leaves the look-up to finish on its own thread.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeout.count()));
    Set(CURLOPT_ERRORBUFFER, m_ErrorDetail);
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    if (m_Request.sink) Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
    if (const auto& body = m_Request.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
      // libcurl does not copy the body, which therefore has to stay in m_Request. A null pointer
      // would make it ask a read callback for the data, hence the "" for an empty body.
      Set(CURLOPT_POSTFIELDS, body->empty() ? "" : NkBase::AsText(*body).data());
    }
    for (const std::string& header : m_Request.headers) {
      m_Headers = curl_slist_append(m_Headers, header.c_str());
    }
    Set(CURLOPT_HTTPHEADER, m_Headers);
    curl_multi_add_handle(m_Multi, m_Easy);
  }

  // libcurl holds pointers to this object, its error buffer and its body, so it must stay where it
  // was built. The map's nodes see to that: extract hands over the node without moving the
  // transfer.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // the handle refers to it.
    curl_multi_remove_handle(m_Multi, m_Easy);
    curl_easy_cleanup(m_Easy);
    curl_slist_free_all(m_Headers);
  }

  /// When nothing has come for a stallTimeout, or all the transfers under way have together brought less
  /// than the floor.
  bool IsStalled(Clock::time_point now) {
    // A byte that came during this Poll makes m_LastByte later than `now`; the difference is then
    // negative and no stall.
    if (now - m_LastByte > m_Request.stallTimeout) return true;
    if (m_Request.minimumRate == 0) return false;
    NoteProgress(now);
    return now - m_LastProgress > m_Request.stallTimeout;
  }

  void FinishStalled() {
    const auto stall = m_Request.stallTimeout.count();
    m_Response.error =
        Clock::now() - m_LastByte > m_Request.stallTimeout
            ? NkBase::Format("Nothing arrived for {0} ms.", stall)
            : NkBase::Format("Less than {0} bytes a second came in {1} ms.", m_Request.minimumRate, stall);
    Finish(CURLE_OPERATION_TIMEDOUT);
  }

  // The first error found is kept. A 404 with a body fails in Receive, whose message stands
  // although libcurl then reports a write error; a 404 without a body ends as CURLE_OK and gets
  // its message from the last branch.
  void Finish(CURLcode result) {
    m_Response.status = Status();
    if (m_Response.error.empty() && result != CURLE_OK) {
      m_Response.error = *m_ErrorDetail ? m_ErrorDetail : curl_easy_strerror(result);
    } else if (m_Response.error.empty() && !IsSuccess()) {
      m_Response.error = StatusError();
    }
    // A callback that throws is logged, so that Poll can go on with the other transfers.
    EngineLog::Guard([&] { m_Done(m_Response); });
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_Easy, option, value);
  }

  int Status() const {
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  bool IsSuccess() const { return Status() / 100 == 2; }
  std::string StatusError() const { return NkBase::Format("The server answered with status {0}.", Status()); }

  void Receive(NkBase::ByteView piece) {
    // Checked before anything is stored, so the body of an error reply reaches neither the sink
    // nor the response.
    if (!IsSuccess()) throw std::runtime_error(StatusError());
    m_BodySize += piece.size();
    // The piece that crosses the limit is not passed on, but earlier ones were: with a limit of
    // 10, pieces of 6 and 5 give the sink the 6 and then fail at 11.
    if (m_BodySize > m_Request.maxBodySize) {
      throw std::runtime_error(NkBase::Format("The reply is longer than {0} bytes.", m_Request.maxBodySize));
    }
    if (m_Request.sink) {
      m_Request.sink(piece);
    } else {
      m_Response.body.insert(m_Response.body.end(), piece.begin(), piece.end());
    }
  }

  // Exceptions must not pass through libcurl's C code, so an error is stored for Finish and the
  // return value makes libcurl end the transfer.
  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) noexcept {
    auto& transfer = *static_cast<Transfer*>(self);
    try {
      transfer.Receive(NkBase::AsBytes({data, size}));
      return size;
    } catch (const std::exception& error) {
      transfer.m_Response.error = error.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  /// What must move in each stallTimeout, at least one byte.
  std::uint64_t LeastProgress() const {
    // A rate of 100 over 30 s asks for 3000 bytes; a rate of 1 over 500 ms comes to 0.5, which is
    // cut to 0 and raised to 1.
    const auto perWindow =
        std::chrono::duration<double>(m_Request.stallTimeout).count() * m_Request.minimumRate;
    return std::max(std::uint64_t{1}, static_cast<std::uint64_t>(perWindow));
  }

  // The rate check starts over each time enough has moved in all since it last did. What this transfer
  // moves counts when it comes, what the others move when the client next looks.
  void NoteProgress(Clock::time_point now) {
    const std::uint64_t moved = s_BytesMoved;
    if (moved - m_MovedAtProgress < LeastProgress()) return;
    m_MovedAtProgress = moved;
    // Poll's `now` may be older than the time OnProgress has set since, and must not turn it back.
    m_LastProgress = std::max(m_LastProgress, now);
  }

  static int OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) noexcept {
    auto& transfer = *static_cast<Transfer*>(self);
    const curl_off_t moved = received + sent;
    // libcurl also calls this when nothing has moved; m_LastByte then has to stay as it is for a
    // stall to show.
    if (moved == transfer.m_BytesMoved) return 0;
    // The counts start again after a redirect.
    if (moved > transfer.m_BytesMoved) {
      // Going from 900 to 1100 adds 200. A fall to 300 adds nothing but becomes the new base, so
      // 500 after it adds 200 again.
      s_BytesMoved += static_cast<std::uint64_t>(moved - transfer.m_BytesMoved);
    }
    transfer.m_BytesMoved = moved;
    transfer.m_LastByte = Clock::now();
    transfer.NoteProgress(transfer.m_LastByte);
    return 0;
  }

  CURLM* m_Multi;
  CURL* m_Easy = curl_easy_init();
  curl_slist* m_Headers = nullptr;
  HttpRequest m_Request;
  HttpResponse m_Response;
  NkBase::Action<HttpResponse&> m_Done;
  std::uint64_t m_BodySize = 0;
  curl_off_t m_BytesMoved = 0;
  // Starts at the present total, so that earlier traffic does not count as progress.
  std::uint64_t m_MovedAtProgress = s_BytesMoved;
  Clock::time_point m_LastProgress = Clock::now(), m_LastByte = m_LastProgress;
  char m_ErrorDetail[CURL_ERROR_SIZE] = "";
};

struct HttpClient::State {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
  // Declared after `multi` and so destroyed before it, as each transfer still removes itself from
  // that handle.
  std::map<TransferId, Transfer> transfers;
  TransferId lastId = 0;
};

HttpClient::HttpClient() : m_State(std::make_unique<State>()) {
  if (!m_State->multi) throw std::bad_alloc();
}

HttpClient::~HttpClient() = default;

HttpClient::TransferId HttpClient::Start(HttpRequest request, NkBase::Action<HttpResponse&> done) {
  // Ids only grow and are not used twice, so a Cancel that comes late cannot hit a newer transfer.
  const TransferId id = ++m_State->lastId;
  m_State->transfers.try_emplace(id, m_State->multi.get(), id, std::move(request), std::move(done));
  return id;
}

NkBase::Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  const NkBase::TaskSource<HttpResponse> source;
  Start(std::move(request), [source](HttpResponse& response) { source.SetResult(std::move(response)); });
  return source.GetTask();
}

void HttpClient::Cancel(TransferId id) { m_State->transfers.erase(id); }

void HttpClient::Poll(std::chrono::milliseconds wait) {
  CURLM* multi = m_State->multi.get();
  auto& transfers = m_State->transfers;
  // Comes before the check for an empty table, so a Poll without transfers still waits until the
  // time is up or Wake is called.
  if (wait.count() > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
  if (transfers.empty()) return;

  // Taken before the transfers move, so that a slow callback or sink is not mistaken for a stall.
  const Clock::time_point now = Clock::now();
  int count = 0;
  curl_multi_perform(multi, &count);

  // Each transfer leaves the table before its callback runs, which may start or cancel others.
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    void* id = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &id);
    // `ended` keeps the transfer alive through its callback and frees it afterwards.
    if (auto ended = transfers.extract(reinterpret_cast<TransferId>(id))) {
      ended.mapped().Finish(message->data.result);
    }
  }
  for (auto next = transfers.begin(); next != transfers.end();) {
    const TransferId id = next->first;
    if (next->second.IsStalled(now)) transfers.extract(next).mapped().FinishStalled();
    // The callback may have changed the table, so the next entry is looked up by id. Transfers it
    // started have larger ids and are visited too, but are too new to count as stalled.
    next = transfers.upper_bound(id);
  }
}

void HttpClient::Wake() { curl_multi_wakeup(m_State->multi.get()); }

}  // namespace NkHost

/*
 * Answers for three HTTP services whose data and faults can be changed while they run. Each route
 * goes through Serve, which takes m_Mutex, records the request and lets the chosen fault replace
 * or alter what the handler answers. The setters and readers take the same mutex, so handlers run
 * one at a time and must not call them, as the mutex is not recursive.
 */
#include "sample/services/LocalServices.h"

#include <algorithm>

#include <httplib.h>

#include "NkLibs/NkConst.h"
#include "foundation/Format.h"
#include "platform/config/PublisherSettings.h"
#include "platform/telemetry/PellTracker.h"

namespace NkSample {

using httplib::Request;
using httplib::Response;
using Rv3::SDK::JsonValue;
using Rv3::SDK::PellTracker;

namespace {

constexpr char JSON_TYPE[] = "application/json";
constexpr std::size_t EVENT_NAME_POSITION = 18;  // in a tracker record's data

void Reply(Response& response, const JsonValue& data) {
  response.set_content(JsonValue::Object({{"code", 0}, {"data", data}}).ToString(), JSON_TYPE);
}

bool IsSignedWith(const JsonValue& record, const std::string& salt) {
  // The sender has to join the same fields in the same order. With nonce 5, time stamp 7, uid u
  // and salt s, the text is "nonce=5&time_stamp=7&uid=u&s".
  const std::string signedText =
      NkBase::Format("nonce={0}&time_stamp={1}&uid={2}&{3}", record["nonce"].Text(),
                     record["time_stamp"].Text(), record["sdk_uid"].Text(), salt);
  return record["sign"].Text() == PellTracker::MD5Encrypt(signedText);
}

}  // namespace

LocalServices::LocalServices(const NkBase::Action<httplib::Server&>& addRoutes)
    : m_Server([&](httplib::Server& server) {
        // The library takes the first route that matches, so added routes cannot replace the three
        // built in.
        AddRoutes(server);
        if (addRoutes) addRoutes(server);
      }) {}

std::string LocalServices::LongNamedObject() {
  const std::string start(3'000, 'k');
  std::string text = "{";
  // The number comes last, so two names differ only after the whole shared start. The comma
  // precedes every member but the first.
  for (int i = 0; i < 9'000; ++i) text += NkBase::Format("{0}\"{1}{2}\":0", i ? "," : "", start, i);
  return text + "}";
}

void LocalServices::AttachToApp() {
  NkLibs::NkConst::SDK_TRACKER = Url() + "/";
  const std::string& salt = Rv3::SDK::PublisherSettings::Get().signingSalt;
  // Handlers on the server's threads read the salt under this mutex, so it is replaced under it
  // too.
  const std::lock_guard lock(m_Mutex);
  m_SigningSalt = salt;
}

void LocalServices::SetVersionRecord(VersionRecord record) {
  const std::lock_guard lock(m_Mutex);
  m_Version = std::move(record);
}

void LocalServices::SetGates(std::vector<std::string> gates) {
  const std::lock_guard lock(m_Mutex);
  m_Gates = std::move(gates);
}

void LocalServices::SetFault(Service service, Fault fault) {
  const std::lock_guard lock(m_Mutex);
  m_Services[static_cast<std::size_t>(service)].fault = fault;
}

std::vector<std::string> LocalServices::Requests(Service service) const {
  const std::lock_guard lock(m_Mutex);
  return m_Services[static_cast<std::size_t>(service)].requests;
}

std::vector<JsonValue> LocalServices::TrackerRecords() const {
  const std::lock_guard lock(m_Mutex);
  return m_TrackerRecords;
}

std::vector<std::int32_t> LocalServices::LaunchSteps() const {
  std::vector<std::int32_t> steps;
  // Works on a copy of the records, so the mutex is free again while they are searched.
  for (const JsonValue& record : TrackerRecords()) {
    const std::vector<JsonValue> data = record["data"].Elements();
    // The step follows the event name, at position 19, so a record with fewer than 20 elements is
    // passed over.
    if (data.size() > EVENT_NAME_POSITION + 1 &&
        data[EVENT_NAME_POSITION].Text() == PellTracker::app_funnel) {
      steps.push_back(data[EVENT_NAME_POSITION + 1].AsInt32());
    }
  }
  std::ranges::sort(steps);
  return steps;
}

void LocalServices::AddRoutes(httplib::Server& server) {
  const auto route = [this](Service service, Handler handler) {
    // Copies the service and the handler, since the route outlives this call.
    return
        [=, this](const Request& request, Response& response) { Serve(service, handler, request, response); };
  };
  server.Get(VERSION_PATH, route(Service::Version, &LocalServices::AnswerVersion));
  server.Get(GATE_LIST_PATH, route(Service::GateList, &LocalServices::AnswerGateList));
  server.Post(TRACKER_PATH, route(Service::Tracker, &LocalServices::TakeTrackerRecord));
}

void LocalServices::Serve(Service service, Handler handler, const Request& request, Response& response) {
  const std::lock_guard lock(m_Mutex);
  ServiceState& state = m_Services[static_cast<std::size_t>(service)];
  // Recorded before the fault is looked at, so that requests which get an error are listed as
  // well.
  state.requests.push_back(request.target);
  switch (state.fault) {
    case Fault::None: (this->*handler)(request, response); break;
    case Fault::ServerError: response.status = 500; break;
    // With nothing set, the library sends status 200 and no body.
    case Fault::EmptyReply: break;
    case Fault::Garbage:
      response.set_content("<html>\xff Sign in to this network.</html>", "text/html");
      break;
    case Fault::Oversized:
      (this->*handler)(request, response);
      // Drops the reply's own opening brace and puts the padding in its place:
      // {"code":0,"data":[]} becomes {"padding":{...},"code":0,"data":[]}. This needs a handler
      // that replied with a non-empty object.
      response.body = R"({"padding":)" + LongNamedObject() + "," + response.body.substr(1);
      break;
  }
}

void LocalServices::AnswerVersion(const Request& request, Response& response) {
  // With no version set, an app that asks with version=1.2.0 is told 1.2.0 and finds nothing to
  // update.
  const std::string appVersion =
      m_Version.appVersion.empty() ? request.get_param_value("version") : m_Version.appVersion;
  Reply(response, JsonValue::Object({{"StcVersion", m_Version.packageVersion},
                                     {"ResVersion", appVersion},
                                     {"AuditResVersion", appVersion},
                                     {"ResUrlCdn", m_Version.cdnUrl},
                                     {"AppUpdateUrl", m_Version.appUpdateUrl}}));
}

void LocalServices::AnswerGateList(const Request&, Response& response) {
  const std::vector<JsonValue> gates(m_Gates.begin(), m_Gates.end());
  Reply(response, JsonValue::Array(gates));
}

void LocalServices::TakeTrackerRecord(const Request& request, Response& response) {
  JsonValue record;
  try {
    // The header must match exactly: with "application/json; charset=utf-8" the body is not
    // parsed.
    if (request.get_header_value("Content-Type") == JSON_TYPE) record = JsonValue::ParseObject(request.body);
  } catch (const NkBase::FormatError&) {  // refused below
  }

  // A record that was never parsed has no data array either, so one check covers a wrong content
  // type, broken JSON and missing data. Only then is the signature compared, and a record that
  // fails it is not stored.
  if (!record["data"].IsArray()) {
    response.status = 400;
  } else if (!IsSignedWith(record, m_SigningSalt)) {
    response.status = 403;
  } else {
    m_TrackerRecords.push_back(std::move(record));
    Reply(response, {});
  }
}

}  // namespace NkSample

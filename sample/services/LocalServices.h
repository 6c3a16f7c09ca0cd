#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/JsonValue.h"
#include "sample/services/LoopbackServer.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace NkSample {

/// What the version service says.
struct VersionRecord {
  /// Empty leaves it to the package system to ask for.
  std::string packageVersion;
  /// Any but the app's own forces an update. Empty stands for the version that asks.
  std::string appVersion;
  std::string cdnUrl;
  std::string appUpdateUrl = "https://store.example/app/nk";
};

/// Stands in for the publisher's services, on a loopback port of this process: the version record, the gate
/// list and the tracker. They may be changed and looked at while they serve.
class LocalServices {
 public:
  enum class Service { Version, GateList, Tracker };
  /// Oversized is the service's usual reply with LongNamedObject() ahead of its members.
  enum class Fault { None, ServerError, EmptyReply, Garbage, Oversized };

  static constexpr const char* VERSION_PATH = "/zone/client_res_v1";
  static constexpr const char* GATE_LIST_PATH = "/zone/gate_list";
  static constexpr const char* TRACKER_PATH = "/tracker";

  /// `addRoutes` may put more services on the same port.
  explicit LocalServices(const NkBase::Action<httplib::Server&>& addRoutes = {});

  /// A well-formed JSON object of 27 MB: 9,000 members whose names share their first 3,000 characters. A
  /// reader that compares a name with every earlier one takes seconds over it.
  static std::string LongNamedObject();

  /// "http://127.0.0.1:PORT"
  const std::string& Url() const { return m_Server.Url(); }

  /// Points the app's tracker here, and takes the app's signing salt for the service's own. Call it once the
  /// engine runs and before the SDK bridge is first used. The other addresses reach the app through its SDK;
  /// see DeviceOptions::servicesUrl.
  void AttachToApp();

  void SetVersionRecord(VersionRecord record);
  /// Each as "host:port".
  void SetGates(std::vector<std::string> gates);
  /// The service answers so until it is told otherwise.
  void SetFault(Service service, Fault fault);

  /// The path and query of every request that the service has had.
  std::vector<std::string> Requests(Service service) const;
  /// The records that the tracker took, as they arrived. It refuses those that are malformed or wrongly
  /// signed.
  std::vector<Rv3::SDK::JsonValue> TrackerRecords() const;
  /// The launch steps among them, in ascending order: records travel side by side.
  std::vector<std::int32_t> LaunchSteps() const;

 private:
  using Handler = void (LocalServices::*)(const httplib::Request&, httplib::Response&);

  struct ServiceState {
    Fault fault = Fault::None;
    std::vector<std::string> requests;
  };

  void AddRoutes(httplib::Server& server);
  void Serve(Service service, Handler handler, const httplib::Request& request, httplib::Response& response);
  void AnswerVersion(const httplib::Request& request, httplib::Response& response);
  void AnswerGateList(const httplib::Request& request, httplib::Response& response);
  void TakeTrackerRecord(const httplib::Request& request, httplib::Response& response);

  mutable std::mutex m_Mutex;
  std::array<ServiceState, 3> m_Services;
  VersionRecord m_Version;
  std::vector<std::string> m_Gates{"127.0.0.1:7000"};
  std::string m_SigningSalt;
  std::vector<Rv3::SDK::JsonValue> m_TrackerRecords;
  LoopbackServer m_Server;  // last, as its threads use the rest
};

}  // namespace NkSample

#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "sample/device/SimulatedAndroid.h"

namespace NkSample {

/// The publisher's account SDK: its bridge class, which answers by engine messages on the next frame.
class SimulatedPublisherSdk {
 public:
  /// Its collect-resource record points at the LocalServices of that address.
  SimulatedPublisherSdk(SimulatedAndroid& android, std::string servicesUrl);
  SimulatedPublisherSdk(const SimulatedPublisherSdk&) = delete;
  SimulatedPublisherSdk& operator=(const SimulatedPublisherSdk&) = delete;

  /// The next time that it would answer with that message, such as "OnInit", it sends one for each of these
  /// payloads instead: none for silence, several for a repeated answer. Scripts for one message take turns.
  void Script(const std::string& message, std::vector<std::string> payloads);

  /// Sends a message that nobody asked for.
  static void Send(std::string message, std::string payload);

  /// What it answers when there is no script.
  std::string CollectResRecord() const;
  std::string NoticeRecord() const;
  std::string UserRecord() const;

  /// Whether the collect-resource record says that the build is under store review.
  bool isAudit = false;
  /// The user who logs in or is switched to.
  std::string openId = "player-1";
  /// Made up for each run.
  std::string accessToken;

 private:
  using Payload = NkBase::Delegate<std::string(SimulatedAndroid::Arguments)>;

  void AddAccountMethods();
  void AddGameServiceMethods();
  void AddAnsweringMethod(std::string method, std::string message, Payload payload);
  void Answer(const std::string& message, std::string payload);

  SimulatedAndroid::Object& m_Bridge;
  std::string m_ServicesUrl;
  std::map<std::string, std::deque<std::vector<std::string>>> m_Scripts;
  std::vector<std::string> m_UnlockedAchievements;
};

}  // namespace NkSample

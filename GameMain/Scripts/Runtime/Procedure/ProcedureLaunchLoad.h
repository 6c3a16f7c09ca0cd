#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "host/engine/FrameClock.h"
#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Opens the launch window and starts the publisher's SDK. It moves on once the notice address has come and,
/// in a build marked online, a version record that lets this app go on.
///
/// The retry pop-up opens for an SDK answer that has not come SDK_ANSWER_DEADLINE after its request, a
/// request that throws, a failed version request, and each failed initialisation from INIT_FAILURES_TO_ASK in
/// a row on. Confirming asks again for all that failed. An answer that comes later is taken all the same, and
/// takes the pop-up away once nothing else has failed.
class ProcedureLaunchLoad final : public NkHost::ProcedureBase {
 public:
  /// In the engine's active time, so that the time the app spends in the background does not count.
  static constexpr std::chrono::seconds SDK_ANSWER_DEADLINE{15};
  static constexpr std::int32_t INIT_FAILURES_TO_ASK = 4;

 private:
  /// One of the answers that the launch waits for: the SDK's initialisation, the version record (by way of
  /// the collect-resource record) and the notice record.
  struct Leg {
    /// Asks for it again.
    void (ProcedureLaunchLoad::*request)() = nullptr;
    /// Not a count: the SDK may repeat an answer, which must not stand in for another leg.
    bool pending = false;
    /// The active time when the SDK was asked, until it answers.
    std::optional<NkHost::Duration> askedAt;
    /// The pop-up is to ask for it again.
    bool failed = false;
  };

  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void Initialize();
  void ReInitialize();
  void OnInitFailed(std::int32_t inARow);
  void StartLegs();
  void GetVersionInfo();
  void OnCollectRes(bool received);
  void OnVersionInfo(std::int32_t state);
  void GetGameResUrls();
  static void OpenURL();

  /// Runs the request, and fails the leg when it throws.
  void Request(Leg& leg, void (ProcedureLaunchLoad::*request)());
  /// The SDK has answered for the leg, whatever the answer.
  void Heard(Leg& leg);
  /// Whether the leg was pending.
  bool Finish(Leg& leg);
  void FinishLeg(Leg& leg);
  void Fail(Leg& leg);
  void RetryFailed();

  Leg m_Init, m_Version, m_Notice;
  /// The retry pop-up is showing.
  bool m_AskingAgain = false;
  /// The app must be updated: the launch goes no further.
  bool m_UpdateDue = false;
};

}  // namespace NkGame

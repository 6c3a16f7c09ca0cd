#pragma once

#include <cstdint>

#include "host/framework/ProcedureBase.h"

namespace NkGame {

/// Opens the launch window and starts the publisher's SDK. It moves on once the notice address has come and,
/// in a build marked online, a version record that lets this app go on.
class ProcedureLaunchLoad final : public NkHost::ProcedureBase {
  void OnEnter() override;

  void StartLegs();
  void GetVersionInfo();
  void OnCollectRes(bool received);
  void OnVersionInfo(std::int32_t state);
  void FinishLeg(bool& pending);
  static void OpenURL();

  // Not a count: the SDK may repeat an answer, which must not stand in for the other leg.
  bool m_VersionPending = false;
  bool m_NoticePending = false;
};

}  // namespace NkGame

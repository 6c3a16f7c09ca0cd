#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "host/engine/Component.h"
#include "host/engine/EngineLog.h"
#include "host/engine/FrameClock.h"
#include "host/framework/ProcedureBase.h"
#include "host/ui/ProgressStatus.h"

namespace NkSample {

/// Tells how the launch went, and quits when it is stuck: on a step that has logged a fatal line or an
/// unhandled error and then, for PATIENCE, neither moved on, nor changed what its screen shows, nor asked the
/// player. The game logic says that it runs by emitting GameStart on the hub.
class LaunchWatch final : public NkHost::Component {
 public:
  /// Past the longest deadline of the launch, the two minutes in which the downloader tries a file that
  /// brings nothing four times, so that the launch's own deadlines and retries come first: it survives some
  /// faults. Counted in the engine's active time, as those deadlines are. A download has no deadline while it
  /// moves, so the patience starts afresh whenever the screen changes, and once a pop-up has gone, since the
  /// player decides what comes of one.
  static constexpr NkHost::Duration PATIENCE = std::chrono::minutes(3);

  /// Why the game logic has not run. Nothing when it has.
  std::optional<std::string> Failure() const;

 private:
  struct Fault {
    std::string text;
    std::optional<NkHost::Duration> giveUpAt;
    std::optional<NkHost::ProgressStatus> shown;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnProcedureEntered(const NkHost::ProcedureBase& procedure);
  void OnGameStart() { m_GameStarted = true; }
  void OnFault(std::string_view text);
  void OnLine(NkHost::LogChannel channel, std::string_view text);

  bool m_GameStarted = false;
  std::string m_Step = "start-up";
  mutable std::mutex m_FaultMutex;  // any thread may log
  std::optional<Fault> m_Fault;     // the first of this step
};

}  // namespace NkSample

#pragma once

#include <memory>

#include "NkLibs/Define/ENkDelayEventId.h"
#include "NkLibs/Define/ENkEventId.h"
#include "NkLibs/Event/BaseEventMgr.h"
#include "NkLibs/Event/NetEventMgr.h"
#include "NkLibs/FrameDelayEvent.h"

namespace NkLibs {

class INet;

/// The kit's hub. It is built on first use and lives as long as the process. Main thread only.
class Core {
 public:
  /// Builds the hub at a moment of the caller's choosing.
  static void Init();

  static BaseEventMgr<ENkEventId>& Event();

  /// Game logic ticks this bus.
  static FrameDelayEvent<ENkDelayEventId>& Delay();

  static NetEventMgr& NetEvent();

  /// Null until game logic sets it.
  static std::shared_ptr<INet> Net();
  static void SetNet(std::shared_ptr<INet> net);
};

}  // namespace NkLibs

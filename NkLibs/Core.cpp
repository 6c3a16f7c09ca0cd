#include "NkLibs/Core.h"

#include <utility>

namespace NkLibs {
namespace {

struct Hub {
  BaseEventMgr<ENkEventId> event;
  FrameDelayEvent<ENkDelayEventId> delay;
  NetEventMgr netEvent;
  std::shared_ptr<INet> net;
};

Hub& TheHub() {
  // Never destroyed: other statics may remove their listeners while the process ends.
  static Hub& s_Hub = *new Hub();
  return s_Hub;
}

}  // namespace

void Core::Init() { TheHub(); }

BaseEventMgr<ENkEventId>& Core::Event() { return TheHub().event; }
FrameDelayEvent<ENkDelayEventId>& Core::Delay() { return TheHub().delay; }
NetEventMgr& Core::NetEvent() { return TheHub().netEvent; }

std::shared_ptr<INet> Core::Net() { return TheHub().net; }
void Core::SetNet(std::shared_ptr<INet> net) { TheHub().net = std::move(net); }

}  // namespace NkLibs

#pragma once

#include <map>

#include "foundation/ListenerList.h"
#include "host/engine/input/PointerHandlers.h"

namespace NkHost {

/// Takes every notification of the event system for its object, so that none goes on to an ancestor, and
/// calls the entry that it has for it.
class EventTrigger : public Component,
                     public IHoverHandler,
                     public IPressHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public ISelectHandler {
 public:
  enum class Kind {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Select,
    UpdateSelected,
    Deselect
  };

  /// The three kinds of selection come with a blank record.
  std::map<Kind, NkBase::ListenerList<PointerEventData>> entries;

 protected:
  void OnPointerEnter(const PointerEventData& pointer) override { Call(Kind::Enter, pointer); }
  void OnPointerExit(const PointerEventData& pointer) override { Call(Kind::Exit, pointer); }
  void OnPointerDown(const PointerEventData& pointer) override { Call(Kind::Down, pointer); }
  void OnPointerUp(const PointerEventData& pointer) override { Call(Kind::Up, pointer); }
  void OnPointerClick(const PointerEventData& pointer) override { Call(Kind::Click, pointer); }
  void OnBeginDrag(const PointerEventData& pointer) override { Call(Kind::BeginDrag, pointer); }
  void OnDrag(const PointerEventData& pointer) override { Call(Kind::Drag, pointer); }
  void OnEndDrag(const PointerEventData& pointer) override { Call(Kind::EndDrag, pointer); }
  void OnDrop(const PointerEventData& pointer) override { Call(Kind::Drop, pointer); }
  void OnSelect() override { Call(Kind::Select, {}); }
  void OnUpdateSelected() override { Call(Kind::UpdateSelected, {}); }
  void OnDeselect() override { Call(Kind::Deselect, {}); }

 private:
  void Call(Kind kind, const PointerEventData& pointer) const {
    if (const auto entry = entries.find(kind); entry != entries.end()) entry->second(pointer);
  }
};

}  // namespace NkHost

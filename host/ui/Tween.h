#pragma once

#include <chrono>
#include <utility>

#include "foundation/Delegate.h"
#include "host/engine/FrameClock.h"
#include "host/engine/Object.h"

namespace NkHost {

struct TweenRange {
  double from = 0, to = 1;
  std::chrono::duration<double> duration{};
};

/// A number that moves through a range in unscaled time, slowing down towards the end. It stops without
/// completing when it or its target is destroyed.
class Tween final : public Object {
  struct Key {};  // keeps the constructor to Start

 public:
  Tween(Key, Handle<Object> target, TweenRange range, NkBase::Action<double> step, NkBase::Action<> completed)
      : m_Target(std::move(target)),
        m_Range(range),
        m_Step(std::move(step)),
        m_Completed(std::move(completed)) {}

  /// Steps at once with `from`, then once a frame, the last time with exactly `to`. Either callback may be
  /// empty.
  static Handle<Tween> Start(Handle<Object> target, TweenRange range, NkBase::Action<double> step,
                             NkBase::Action<> completed = nullptr);

 private:
  friend class Stage;

  void Advance(Duration elapsed);

  Handle<Object> m_Target;
  TweenRange m_Range;
  NkBase::Action<double> m_Step;
  NkBase::Action<> m_Completed;
  Duration m_Elapsed{};
};

}  // namespace NkHost

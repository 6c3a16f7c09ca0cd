#pragma once

#include <utility>

#include "host/ui/Tween.h"
#include "host/ui/Widget.h"

namespace NkHost {

/// A fade that a package item brings with it.
class Transition final : public Object {
 public:
  Transition(Handle<Widget> target, TweenRange alpha, bool playsAtOnce)
      : m_Target(std::move(target)), m_Alpha(alpha), m_PlaysAtOnce(playsAtOnce) {}

  /// Whether it plays when its panel has been built.
  bool PlaysAtOnce() const { return m_PlaysAtOnce; }

  /// From the beginning.
  void Play() {
    Destroy(m_Tween);
    m_Tween = Tween::Start(m_Target, m_Alpha,
                           [target = m_Target](double alpha) { target->alpha = static_cast<float>(alpha); });
  }

 private:
  Handle<Widget> m_Target;
  TweenRange m_Alpha;
  bool m_PlaysAtOnce;
  Handle<Tween> m_Tween;
};

}  // namespace NkHost

/*
 * Starts tweens, hands them to the Stage, and moves them along an ease-out curve until their time
 * is up or their target is gone.
 */
#include "host/ui/Tween.h"

#include <cmath>

#include "host/ui/Stage.h"

namespace NkHost {

Handle<Tween> Tween::Start(Handle<Object> target, TweenRange range, NkBase::Action<double> step,
                           NkBase::Action<> completed) {
  // Must come before the next line, which moves `step` away.
  if (step) step(range.from);
  const auto tween = Create<Tween>(Key{}, std::move(target), range, std::move(step), std::move(completed));
  Stage::Instance().m_Tweens.push_back(tween);
  return tween;
}

void Tween::Advance(Duration elapsed) {
  if (!m_Target) return Destroy(this);
  m_Elapsed += elapsed;
  const bool done = m_Elapsed >= m_Range.duration;
  if (done) Destroy(this);
  // Halfway, left is 0.5 and the eased share 1 - 0.25 = 0.75. A zero duration counts as done, so
  // it is never divided by.
  const double left = done ? 0 : 1 - m_Elapsed / m_Range.duration;
  if (m_Step) m_Step(std::lerp(m_Range.from, m_Range.to, 1 - left * left));
  if (done && m_Completed) m_Completed();
}

}  // namespace NkHost

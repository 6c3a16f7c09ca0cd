/*
 * Turns a value into the width of the "bar" child, either at once or through a tween that calls
 * ShowValue at each step. The value is stored as given; only the width and the percentage are
 * clamped.
 */
#include "host/ui/ProgressBar.h"

#include <utility>

namespace NkHost {

void ProgressBar::SetValue(double value) {
  Destroy(m_Tween);
  ShowValue(value);
}

void ProgressBar::TweenValue(double value, std::chrono::duration<double> duration, NkBase::Action<> step) {
  Destroy(m_Tween);
  m_Tween = Tween::Start(this, {m_Value, value, duration}, [this, step = std::move(step)](double reached) {
    ShowValue(reached);
    if (step) step();
  });
}

void ProgressBar::SetSize(Vector2 size) {
  Panel::SetSize(size);
  ShowValue(m_Value);
}

void ProgressBar::OnConstructed() {
  Panel::OnConstructed();
  m_Bar = FindChild("bar");
  // If the whole is 400 wide and the full bar 380, the margins are 20, and a value of 50 gives
  // (400 - 20) * 0.5 = 190.
  m_Margins = Size().x - m_Bar->Size().x;
  ShowValue(m_Value);
}

void ProgressBar::ShowValue(double value) {
  m_Value = value;
  const auto share = static_cast<float>(Clamped() / FULL);
  if (m_Bar) m_Bar->SetSize({(Size().x - m_Margins) * share, m_Bar->Size().y});
}

}  // namespace NkHost

#pragma once

#include <algorithm>
#include <chrono>

#include "host/ui/Panel.h"

namespace NkHost {

/// Shows a value from 0 to 100. Its package item has a child called "bar", laid out at its full width.
class ProgressBar : public Panel {
 public:
  static constexpr double FULL = 100;

  double Value() const { return m_Value; }
  /// The value rounded down, and kept from 0 to 100.
  int Percent() const { return static_cast<int>(Clamped()); }
  /// Stops the running tween.
  void SetValue(double value);
  /// From the present value, in place of the running tween. `step` runs after every change.
  void TweenValue(double value, std::chrono::duration<double> duration, NkBase::Action<> step);

  void SetSize(Vector2 size) override;

 protected:
  void OnConstructed() override;

 private:
  double Clamped() const { return m_Value > 0 ? std::min(m_Value, FULL) : 0; }
  void ShowValue(double value);

  double m_Value = 0;
  Handle<Widget> m_Bar;
  float m_Margins = 0;  // how much narrower than the whole a full bar is
  Handle<Tween> m_Tween;
};

}  // namespace NkHost

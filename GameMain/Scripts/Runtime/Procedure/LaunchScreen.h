#pragma once

#include <cstdint>
#include <string>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Loading/LaunchText.h"
#include "GameMain/Scripts/Runtime/Loading/UILoadMgr.h"

namespace NkGame {

/// How the procedures speak to the player. `args` fill the text's placeholders.
class LaunchScreen {
 public:
  /// Leaves the bar alone.
  template <class... Args>
  static void Show(LaunchText text, const Args&... args) {
    UILoadMgr::Instance().SetProgress(TextOf(text, args...));
  }

  template <class... Args>
  static void Show(double percent, LaunchText text, const Args&... args) {
    UILoadMgr::Instance().SetProgress(percent, TextOf(text, args...));
  }

  template <class... Args>
  static void Ask(LaunchText question, NkBase::Action<> confirm, NkBase::Action<> cancel,
                  const Args&... args) {
    UILoadMgr::Instance().ShowPop(TextOf(LaunchText::PopTitle), TextOf(question, args...),
                                  Data::BtnStyleEnum::TWO, confirm, cancel);
  }

  /// Cancelling quits.
  template <class... Args>
  static void AskOrQuit(LaunchText question, NkBase::Action<> confirm, const Args&... args) {
    Ask(question, confirm, &Quit, args...);
  }

  /// With one decimal, and no less than `atLeast`.
  static std::string Megabytes(std::uint64_t bytes, float atLeast = 0);
  /// The bar's value for a fraction from 0 to 1: two decimals, ties to even.
  static double Percent(float fraction);

 private:
  static void Quit();
};

}  // namespace NkGame

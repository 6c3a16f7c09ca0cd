/*
 * Steps a linear congruential generator whose arithmetic wraps at 2^32. A draw starts from Seed(),
 * runs three steps and stores the last state through SetSeed, so the order of draws decides every
 * later number. The ranged draws and RandomBool all reduce the result of Random().
 */
#include "NkLibs/Utils/GameRandom.h"

#include "NkLibs/Bridge/GameLog.h"
#include "NkLibs/Debug/DebugConst.h"
#include "NkLibs/Fix64/Wrapping.h"
#include "foundation/Format.h"

namespace NkLibs {
namespace {

// Changing either constant changes the sequences, so all devices need the same pair.
constexpr std::uint32_t MULTIPLIER = 1103515245;
constexpr std::uint32_t INCREMENT = 10086;

}  // namespace

std::uint32_t GameRandom::_initalseed = 0;
std::uint32_t GameRandom::_seed = 0;
std::int32_t GameRandom::_checkIndex = 0;

std::uint32_t GameRandom::Seed() { return _initalseed + _seed; }

void GameRandom::SetSeed(std::uint32_t value) {
  if (DebugConst::Log::EnableSyncFrame) {
    GameLog::Warning(
        NkBase::Format("帧同步数据:GameRandom:Set Seed,{0},{1}=>{2}", _checkIndex, Seed(), value));
    _checkIndex = Wrapping::Add(_checkIndex, 1);
  }
  _seed = value;
}

void GameRandom::SetInitalseed(std::uint32_t seed) {
  if (DebugConst::Log::EnableSyncFrame) GameLog::Warning("帧同步数据:GameRandom:SetInitalseed=>{0}", Seed());
  // Reset before SetSeed, so that its log entry is numbered 0.
  _checkIndex = 0;
  _initalseed = seed;
  SetSeed(seed);
}

std::uint32_t GameRandom::Random() {
  // The low bits of such a generator repeat quickly, so a draw takes the middle bits of three steps.
  std::uint32_t state = Seed(), draw = 0;
  for (const int bits : {11, 10, 10}) {
    state = state * MULTIPLIER + INCREMENT;
    // Joins 11 + 10 + 10 = 31 bits, the earliest step on top.
    draw = (draw << bits) | ((state >> 16) & ((1U << bits) - 1));
  }
  SetSeed(state);
  return draw;
}

std::uint32_t GameRandom::Random(std::uint32_t range) { return range == 0 ? 0 : Random() % range; }

std::int32_t GameRandom::Random(std::int32_t min, std::int32_t max) {
  if (max <= min) return max;
  // For -100 and 100 the unsigned width is 200, and a draw of 0 to 199 lands in -100 to 99.
  return min + static_cast<std::int32_t>(Random(Wrapping::Bits(max) - Wrapping::Bits(min)));
}

bool GameRandom::RandomBool() { return Random() % 2 == 1; }

}  // namespace NkLibs

#include <cstdint>

#include "foundation/Format.h"
#include "sample/logic/Battle.h"
#include "tests/lockstep/Operation.h"

namespace NkLockstep {
namespace {

/// The sample's battle to its end: the number of ticks, and the checksum as the game prints it.
std::string Fight(int seed) {
  static const auto s_Pools = std::make_shared<NkLibs::PoolDictionary>();
  NkLibs::NkAllocator::Init(s_Pools);

  NkSample::Battle battle(static_cast<std::uint32_t>(seed));
  int ticks = 0;
  for (; !battle.IsOver(); ++ticks) battle.Tick();
  return NkBase::Format("{0} {1:x16}", ticks, battle.Checksum());
}

const Registration BATTLE{{"Battle", Fight}};

}  // namespace
}  // namespace NkLockstep

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "NkLibs/Attribute/GameAttribute.h"
#include "NkLibs/FrameDelayEvent.h"
#include "NkLibs/FrameEvent.h"
#include "NkLibs/GridPath/L1PathPlanner.h"

namespace NkSample {

/// Two squads fight across a walled arena. The same seed gives the same battle on every device. It needs
/// NkAllocator and draws from GameRandom, so one runs at a time.
class Battle {
 public:
  explicit Battle(std::uint32_t seed);
  ~Battle();

  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  void Tick();
  bool IsOver() const;

  /// Sums up every unit's state after every tick so far. Lockstep peers compare it.
  std::uint64_t Checksum() const { return m_Checksum; }

 private:
  enum class Event { Hit, Burn, Reload };

  struct Unit {
    bool IsAlive() const { return health->GetFinalValueAsFix64() > 0; }

    int squad;
    GridPath::Point cell;
    std::shared_ptr<NkLibs::GameAttribute> health, attack;
    bool loaded = true;
  };

  void Act(Unit& unit);
  void Swing(Unit& unit, GridPath::Point toward);
  void OnHit(Unit* victim, NkLibs::fix64 damage);
  void Mix(std::int64_t value);

  GridPath::L1PathPlanner m_Planner;
  std::vector<Unit> m_Units;  // never resized, as the events point into it
  NkLibs::FrameEvent<Event> m_Events;
  NkLibs::FrameDelayEvent<Event> m_Delays;
  std::uint64_t m_Checksum = 0xCBF29CE484222325;
};

}  // namespace NkSample

/*
 * Simulates a battle one tick at a time so that a seed fully decides the outcome. Each living unit
 * walks toward its nearest enemy or swings at it. Swings queue hits that are applied after all
 * units have acted, and hits may start burns through the delayed events. Every tick ends by
 * folding all positions and healths into the checksum. The order of units and of random draws is
 * part of the result, so changing either changes the checksum.
 */
#include "sample/logic/Battle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "NkLibs/Shape/ShapeSector.h"
#include "NkLibs/Utils/GameRandom.h"

namespace NkSample {
namespace {

using namespace NkLibs;
using GridPath::Point;

constexpr std::array<std::string_view, 7> ARENA = {
    "....#..........",  //
    "....#....###...",  //
    "....#......#...",  //
    "....###....#...",  //
    "...........#...",  //
    "......##...#...",  //
    "......##.......",
};
constexpr int WIDTH = ARENA[0].size(), HEIGHT = ARENA.size();
constexpr int SQUAD_SIZE = 4;
constexpr int REACH = 2;
constexpr DelayInfo RELOAD{.delay = 3}, BURN{.delay = 1, .loop = true, .total = 6};

GridPath::L1PathPlanner PlanArena() {
  GridPath::Matrix<int> walls(WIDTH, HEIGHT);
  for (int x = 0; x < WIDTH; ++x) {
    // The rows of ARENA are y and the characters are x, hence the swapped indices.
    for (int y = 0; y < HEIGHT; ++y) walls(x, y) = ARENA[y][x] == '#';
  }
  return GridPath::L1PathPlanner::CreatePlanner(walls);
}

std::shared_ptr<GameAttribute> RollAttribute(int min, int max) {
  auto attribute = NkAllocator::Alloc<GameAttribute>();
  attribute->Init(GameRandom::Random(min, max), false);
  return attribute;
}

fixV2 Position(Point cell) { return {cell.x, cell.y}; }

// Moves one cell along one axis, x before y: from (3,2) toward (5,0) it gives (4,2).
Point StepToward(Point from, Point to) {
  if (from.x != to.x) return {from.x + (from.x < to.x ? 1 : -1), from.y};
  return {from.x, from.y + (from.y < to.y ? 1 : -1)};
}

}  // namespace

Battle::Battle(std::uint32_t seed) : m_Planner(PlanArena()) {
  // The seed must be set before the first draw, as the starting rows and attributes are already
  // random.
  GameRandom::SetInitalseed(seed);
  for (int i = 0; i < 2 * SQUAD_SIZE; ++i) {
    // Squads alternate in the list, with squad 0 starting in column 0 and squad 1 in column 14,
    // both free of walls.
    Unit& unit = m_Units.emplace_back(Unit{.squad = i % 2});
    unit.cell = {unit.squad * (WIDTH - 1), GameRandom::Random(0, HEIGHT)};
    unit.health = RollAttribute(150, 250);
    unit.attack = RollAttribute(5, 10);
  }
  m_Events.AddListener(Event::Hit, NkBase::Delegate(this, &Battle::OnHit));
  m_Delays.AddListener(Event::Burn, [](Unit* victim) { victim->health->SetBaseValue(fix64(-3, 2)); });
  m_Delays.AddListener(Event::Reload, [](Unit* unit) { unit->loaded = true; });
}

Battle::~Battle() {
  // The events hold pointers to units, so they are released before the units' attributes are.
  m_Events.Release();
  m_Delays.Release();
  for (const Unit& unit : m_Units) {
    NkAllocator::Release(unit.health);
    NkAllocator::Release(unit.attack);
  }
}

void Battle::Tick() {
  for (Unit& unit : m_Units) {
    if (unit.IsAlive()) Act(unit);
  }
  // Blows land once everybody has acted, so no unit gains from its place in the list.
  m_Events.FixUpdate();
  // Running after the hits lets a burn or reload from this tick be registered before the delays
  // advance.
  m_Delays.FixUpdate();
  NkAllocator::Update(1);

  for (const Unit& unit : m_Units) {
    Mix(unit.cell.GetHashCode());
    // The raw fixed-point value is mixed in, so the comparison between peers is exact, with no
    // rounding.
    Mix(unit.health->GetFinalValueAsFix64().RawValue());
  }
}

bool Battle::IsOver() const {
  const auto stands = [&](int squad) {
    return std::ranges::any_of(m_Units,
                               [&](const Unit& unit) { return unit.squad == squad && unit.IsAlive(); });
  };
  // It also holds when both squads fall in the same tick.
  return !stands(0) || !stands(1);
}

void Battle::Act(Unit& unit) {
  double shortest = std::numeric_limits<double>::infinity();
  std::vector<Point> route;  // from the nearest enemy back to the unit
  for (const Unit& enemy : m_Units) {
    if (enemy.squad == unit.squad || !enemy.IsAlive()) continue;
    std::vector<Point> path;
    const double length = m_Planner.Search(unit.cell, enemy.cell, path);
    // The strict comparison keeps the earlier enemy on a tie, and an infinite length is never
    // chosen. With no choice the route stays empty and the unit waits.
    if (length < shortest) {
      shortest = length;
      route = std::move(path);
    }
  }
  if (route.empty()) return;

  if (shortest > REACH) {
    // The route runs backwards, so without the unit's own cell its last entry is the next one to
    // head for. StepToward limits the move to one cell, and the move counts at once for units that
    // act later.
    std::erase(route, unit.cell);
    unit.cell = StepToward(unit.cell, route.back());
  } else if (unit.loaded) {
    Swing(unit, route.front());
  }
}

void Battle::Swing(Unit& unit, Point toward) {
  const auto arc = NkAllocator::AllocTemp<ShapeSector>();
  arc->location = Position(unit.cell);
  arc->direction = (Position(toward) - arc->location).normalized();
  arc->radius = REACH + fix64::Half;
  arc->angleRange = 50;

  for (Unit& victim : m_Units) {
    if (victim.squad == unit.squad || !victim.IsAlive() || !arc->TestInShape(Position(victim.cell))) continue;
    // Luck is drawn separately for each victim in list order. A draw of 90 turns an attack of 10
    // into 9 damage.
    const fix64 luck(GameRandom::Random(80, 121), 100);
    m_Events.Emit(Event::Hit, &victim, unit.attack->GetFinalValueAsFix64() * luck);
  }
  unit.attack->SetIncreaseValue(fix64::EN1);
  unit.loaded = false;
  m_Delays.Emit(Event::Reload, RELOAD, &unit);
}

void Battle::OnHit(Unit* victim, fix64 damage) {
  victim->health->SetBaseValue(-damage);
  if (GameRandom::Random(4U) == 0) m_Delays.Emit(Event::Burn, BURN, victim);
}

void Battle::Mix(std::int64_t value) {
  m_Checksum = (m_Checksum ^ static_cast<std::uint64_t>(value)) * 0x100000001B3;
  // Multiplication carries changes only toward higher bits, so the upper half is folded back into
  // the lower one.
  m_Checksum ^= m_Checksum >> 32;
}

}  // namespace NkSample

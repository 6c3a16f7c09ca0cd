/*
 * Makes vector maths, geometry helpers, shape tests and seeded random draws callable from a table
 * line. Functions of the kit are registered directly or through a lambda without captures; the
 * shape wrappers first fill a shape from plain fields, and the two random wrappers reseed the
 * shared generator.
 */
#include "NkLibs/Shape/ShapeCircle.h"
#include "NkLibs/Shape/ShapeRectangle.h"
#include "NkLibs/Shape/ShapeSector.h"
#include "NkLibs/Utils/GameRandom.h"
#include "NkLibs/Utils/MathUtils.h"
#include "tests/lockstep/Operation.h"

namespace NkLockstep {
namespace {

using namespace NkLibs;

bool CircleRect(fixV2 location, fix64 radius, fixRect rect) {
  ShapeCircle circle;
  circle.location = location;
  circle.radius = radius;
  return circle.TestInShape(rect);
}

bool ForwardBoxRect(fixV2 location, fixV2 direction, fix64 width, fix64 height, fixRect rect) {
  ShapeRectangle box;
  box.isSelfOrigin = true;
  box.location = location;
  box.direction = direction;
  box.width = width;
  box.height = height;
  return box.TestInShape(rect);
}

// The target type decides how many values a line holds: location, direction, radius and angle
// range take six, so SectorPoint has eight arguments and SectorRect ten.
template <class Target>
bool SectorHits(fixV2 location, fixV2 direction, fix64 radius, fix64 angleRange, Target target) {
  ShapeSector sector;
  sector.location = location;
  sector.direction = direction;
  sector.radius = radius;
  sector.angleRange = angleRange;
  return sector.TestInShape(target);
}

std::vector<std::uint32_t> FourDraws(std::uint32_t seed) {
  // Reseeding on each call keeps the draws independent of the lines evaluated before.
  GameRandom::SetInitalseed(seed);
  // Braces evaluate from left to right, so the draws stand in the order they were made. As
  // arguments of an ordinary call their order could differ between compilers.
  return {GameRandom::Random(), GameRandom::Random(), GameRandom::Random(), GameRandom::Random()};
}

fixV2 FirstDirection(std::uint32_t seed) {
  GameRandom::SetInitalseed(seed);
  return MathUtils::GetRandomDir();
}

const Registration VECTORS{
    {"V2Normalize", [](fixV2 value) { return fixV2::Normalize(value); }},
    {"V2Angle", fixV2::Angle},
    {"V2Divide", [](fixV2 value, fix64 divider) { return value / divider; }},
    {"V3Normalize", [](fixV3 value) { return fixV3::Normalize(value); }},
    {"V3Project", fixV3::Project},
    {"V3Angle", fixV3::Angle},
};

const Registration UTILITIES{
    {"RotateDir", MathUtils::RotateDir},
    {"RotateZ", MathUtils::RotateZ},
    {"FastAtan2", MathUtils::FastAtan2},
    {"Vector2ToAngle", MathUtils::Vector2ToAngle},
    {"SafeSqrMagnitude", [](fixV2 value) { return MathUtils::SafeSqrMagnitude(value); }},
    {"FloorToTwoDecimal", MathUtils::FloorToTwoDecimal},
    {"GetCurvePoint", MathUtils::GetCurvePoint},
    {"CreatRandomPoint", MathUtils::CreatRandomPoint},
    {"GetPosByPecent", MathUtils::GetPosByPecent},
    {"Random", FourDraws},
    {"GetRandomDir", FirstDirection},
};

const Registration SHAPES{
    {"CircleRect", CircleRect},
    {"ForwardBoxRect", ForwardBoxRect},
    {"SectorPoint", SectorHits<fixV2>},
    {"SectorRect", SectorHits<fixRect>},
};

}  // namespace
}  // namespace NkLockstep

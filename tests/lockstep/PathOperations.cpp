#include <fstream>
#include <optional>

#include "NkLibs/GridPath/L1PathPlanner.h"
#include "NkLibs/Pool/NkAllocator.h"
#include "tests/lockstep/Operation.h"

namespace NkLockstep {
namespace {

using GridPath::Geometry;
using GridPath::L1PathPlanner;
using GridPath::Matrix;
using NkLibs::NkAllocator;

std::optional<L1PathPlanner> s_Planner;

/// Reads "type T", "height H", "width W", "map" and H rows of W characters, of which . G and S are free.
Matrix<int> ReadMap(const std::string& path) {
  std::ifstream file(path);
  std::string word;
  int width = 0, height = 0;
  if (!(file >> word >> word >> word >> height >> word >> width >> word)) {
    throw std::invalid_argument("cannot read the map's header");
  }
  Matrix<int> grid(width, height);
  for (int y = 0; y < height; ++y) {
    std::string row;
    file >> row;
    if (std::ssize(row) != width) throw std::invalid_argument("a row of the map has the wrong length");
    for (int x = 0; x < width; ++x) grid(x, y) = row[x] != '.' && row[x] != 'G' && row[x] != 'S';
  }
  return grid;
}

/// Plans a map for the paths that follow, and gives its number of corner cells.
std::size_t Map(const std::string& path) {
  NkAllocator::Init(std::make_shared<NkLibs::PoolDictionary>());
  const Matrix<int> grid = ReadMap(path);
  s_Planner = L1PathPlanner::CreatePlanner(grid);
  return Geometry::CreateGeometry(grid).corners().size();
}

/// The length and then the points, or "none".
std::string Path(int sx, int sy, int tx, int ty) {
  if (!s_Planner) throw std::invalid_argument("there is no map yet");
  std::vector<GridPath::Point> path;
  const double length = s_Planner->Search({sx, sy}, {tx, ty}, path);
  if (length == GridPath::NO_PATH) return "none";

  Results results;
  results.Write(static_cast<std::int64_t>(length));
  for (const auto [x, y] : path) results.Write(std::tuple(x, y));
  return results.line;
}

const Registration PATHS{{"Map", Map}, {"Path", Path}};

}  // namespace
}  // namespace NkLockstep

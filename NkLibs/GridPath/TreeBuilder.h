#pragma once

#include <vector>

#include "NkLibs/GridPath/Geometry.h"
#include "NkLibs/GridPath/Graph.h"
#include "NkLibs/GridPath/Node.h"

namespace GridPath {

/// Builds the partition tree over the geometry's corners, and adds its vertices and edges to `graph`. Returns
/// the nodes, the root last; none when there are no corners.
std::vector<Node> BuildTree(const Geometry& geometry, Graph& graph);

}  // namespace GridPath

#pragma once

#include <memory>

#include "NkLibs/GridPath/Geometry.h"
#include "NkLibs/GridPath/Graph.h"
#include "NkLibs/GridPath/Node.h"

namespace GridPath {

/// Builds the partition tree over the geometry's corners, and adds its vertices and edges to `graph`. Returns
/// the root, or null when there are no corners.
std::unique_ptr<const Node> BuildTree(const Geometry& geometry, Graph& graph);

}  // namespace GridPath

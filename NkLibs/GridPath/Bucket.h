#pragma once

#include <vector>

#include "NkLibs/GridPath/Vertex.h"

namespace GridPath {

/// A band of rows at a split column, with the vertices that see that column along their row.
struct Bucket {
  int Y0 = 0;                ///< The first row.
  int Y1 = 0;                ///< The last row.
  Vertex* Top = nullptr;     ///< On the split column in the first row.
  Vertex* Bottom = nullptr;  ///< On the split column in the last row.
  std::vector<Vertex*> Left;
  std::vector<Vertex*> Right;
  std::vector<Vertex*> On;  ///< By row, Top and Bottom included.
};

}  // namespace GridPath

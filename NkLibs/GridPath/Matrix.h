#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

namespace GridPath {

/// A two-dimensional array indexed (x, y). As an obstacle grid it holds 0 for a free cell and a positive
/// value for a blocked one.
template <class T>
class Matrix {
 public:
  Matrix() = default;
  Matrix(int width, int height, const T& value = {}) : m_Width(width), m_Height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A matrix cannot have a negative size.");
    m_Values.assign(Offset(width), value);
  }

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool Empty() const { return m_Values.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && x < m_Width && y >= 0 && y < m_Height; }

  /// Throws std::out_of_range outside the matrix.
  T& operator()(int x, int y) { return m_Values[CheckedIndex(x, y)]; }
  const T& operator()(int x, int y) const { return m_Values[CheckedIndex(x, y)]; }

  /// The values of one x, which lie side by side. Unchecked, for inner loops: 0 <= x < Width().
  std::span<T> Column(int x) { return std::span(m_Values).subspan(Offset(x), Offset(1)); }
  std::span<const T> Column(int x) const { return std::span(m_Values).subspan(Offset(x), Offset(1)); }

  friend bool operator==(const Matrix&, const Matrix&) = default;

 private:
  std::size_t Offset(int x) const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(m_Height); }

  std::size_t CheckedIndex(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("The cell lies outside the matrix.");
    return Offset(x) + static_cast<std::size_t>(y);
  }

  int m_Width = 0;
  int m_Height = 0;
  std::vector<T> m_Values;
};

/// Throws std::invalid_argument for a grid without cells.
inline void RequireCells(const Matrix<int>& grid) {
  if (grid.Empty()) throw std::invalid_argument("A grid needs at least one row and one column.");
}

}  // namespace GridPath

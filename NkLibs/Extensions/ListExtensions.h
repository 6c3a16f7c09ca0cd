#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <valarray>
#include <vector>

#include "foundation/Delegate.h"

namespace NkLibs {

class ListExtensions {
 public:
  /// Grows or shrinks a list at its end:
  ///
  ///     std::vector     gains default values, or with `newElement` one result of it for each element
  ///     std::valarray   a fixed-size array that can be replaced; gains default values in either form
  ///     std::span       a fixed-size array that cannot; always a std::invalid_argument
  ///
  /// A negative length and an empty `newElement` are a std::invalid_argument too, and leave the list as it
  /// is.
  template <class List>
  static void SetLength(List&& list, std::int32_t length) {
    using T = typename std::remove_cvref_t<List>::value_type;
    Resize(list, CheckLength(length), [] { return T(); });
  }

  template <class List>
  static void SetLength(
      List&& list, std::int32_t length,
      const NkBase::Delegate<typename std::remove_cvref_t<List>::value_type()>& newElement) {
    const std::size_t size = CheckLength(length);
    if (!newElement) throw std::invalid_argument("newElement");
    Resize(list, size, newElement);
  }

 private:
  static std::size_t CheckLength(std::int32_t length) {
    if (length < 0) throw std::invalid_argument("Length must be larger than or equal to 0.");
    return static_cast<std::size_t>(length);
  }

  template <class T, class Factory>
  static void Resize(std::vector<T>& list, std::size_t size, const Factory& newElement) {
    while (list.size() < size) list.push_back(newElement());
    while (list.size() > size) list.pop_back();
  }

  template <class T, class Factory>
  static void Resize(std::valarray<T>& array, std::size_t size, const Factory&) {
    if (array.size() == size) return;
    std::valarray<T> resized(size);
    std::copy_n(std::begin(array), std::min(size, array.size()), std::begin(resized));
    array = std::move(resized);
  }

  template <class T, std::size_t Extent, class Factory>
  static void Resize(std::span<T, Extent>, std::size_t, const Factory&) {
    throw std::invalid_argument(
        "Cannot use the SetLength extension method on an array. Use Array.Resize or the "
        "ListUtilities.SetLength(ref IList<T> list, int length) overload.");
  }
};

}  // namespace NkLibs

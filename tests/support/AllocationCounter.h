#pragma once

#include <cstddef>

namespace NkTest {

/// Counts this thread's calls of operator new, in any library, from its construction on. The program must
/// link AllocationCounter.cpp.
class AllocationCounter {
 public:
  AllocationCounter();

  std::size_t Count() const;

 private:
  std::size_t m_Start;
};

}  // namespace NkTest

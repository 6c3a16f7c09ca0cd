/*
 * Checks that Describe names the actual type of a stored exception and adds its message, or a
 * fixed sentence when it is not a std::exception.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/Errors.h"

namespace NkBase {
namespace {

// Its name and namespace are part of the expected text below.
struct Thrown {};

TEST(Describe, NamesTheTypeOfWhatWasThrownWhateverItIs) {
  const std::pair<std::exception_ptr, std::string> cases[] = {
      {std::make_exception_ptr(std::out_of_range("far")), "std::out_of_range: far"},
      {std::make_exception_ptr(FormatError("bad")), "NkBase::FormatError: bad"},
      {std::make_exception_ptr(7), "int: An error that is not a std::exception."},
      {std::make_exception_ptr(Thrown()),
       "NkBase::(anonymous namespace)::Thrown: An error that is not a std::exception."},
      {std::exception_ptr(), ""}};
  for (const auto& [error, text] : cases) EXPECT_EQ(Describe(error), text);
}

}  // namespace
}  // namespace NkBase

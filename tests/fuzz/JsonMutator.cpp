// Few changes of single bytes leave a JSON text well-formed, so every other mutation replaces a whole value.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// libFuzzer supplies this general mutator, which changes the data in place and returns the new
// size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace NkTest {
namespace {

// Several numbers sit just past a type's range: 2147483648 does not fit a signed 32-bit integer,
// and 4294967297 would become 1 if cut to 32 bits.
constexpr std::string_view VALUES[] = {"null",
                                       "true",
                                       "0",
                                       "1",
                                       "2",
                                       "3",
                                       "-1",
                                       "0.5",
                                       "1e300",
                                       "2147483648",
                                       "-2147483649",
                                       "4294967297",
                                       "18446744073709551615",
                                       "18446744073709551616",
                                       R"("")",
                                       R"(" 7 ")",
                                       R"("TRUE")",
                                       R"("../")",
                                       R"("{0}{")",
                                       R"("\u0000")",
                                       R"("\ud83d\ude00")",
                                       "[]",
                                       "[0,0]",
                                       "{}",
                                       R"({"a":[{}]})"};

/// Where the value that begins there ends. Strings that hold punctuation mislead it, which does no harm.
std::size_t EndOfValue(std::string_view text, std::size_t position) {
  // In [1,2],"b" the first comma is met at depth 1 and skipped, and the second at depth 0 ends the
  // value.
  for (int depth = 0; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    // A negative depth means that the bracket closes the enclosing array or object, so it must
    // stay in the text.
    if (depth < 0 || (depth == 0 && c == ',')) break;
  }
  return position;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  std::string text(data, data + size);
  // The added 1 keeps the modulus above zero for an empty input; a search from the very end finds
  // nothing.
  const std::size_t mark = text.find_first_of(":[", random() % (size + 1));
  if (mark == std::string::npos || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  const std::size_t begin = mark + 1;
  // In [7] the value runs from 1 to 2, so {} gives [{}]. In [] it has no length, and the
  // replacement is inserted.
  text.replace(begin, EndOfValue(text, begin) - begin, VALUES[random() % std::size(VALUES)]);
  // The buffer holds maxSize bytes, so a longer text is cut, even in mid-value.
  text.resize(std::min(text.size(), maxSize));
  std::ranges::copy(text, data);
  return text.size();
}

}  // namespace NkTest

#include <algorithm>

#include "foundation/Errors.h"
#include "host/packages/Bundle.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {

using NkHost::Bundle;

/// The input is a bundle. It always has the right checksum, which no fuzzer would guess.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const NkBase::Bytes input(data, data + size);
  std::shared_ptr<Bundle> bundle;
  try {
    bundle = Bundle::LoadFromMemory(input, Bundle::Checksum(input));
  } catch (const NkBase::FormatError&) {
    return 0;
  }

  std::map<std::string, NkBase::Bytes> entries;
  for (const std::string& name : bundle->Names()) entries[name] = bundle->Read(name);
  // Build sorts the entries, and the input need not have.
  Require(std::ranges::is_permutation(Bundle::Build(entries), input),
          "The entries do not add up to the bundle.");
  return 0;
}

}  // namespace NkTest

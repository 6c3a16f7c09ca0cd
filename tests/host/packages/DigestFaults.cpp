#include "tests/host/packages/DigestFaults.h"

#include <atomic>

#include <dlfcn.h>
#include <openssl/evp.h>

namespace NkTest {
namespace {

std::atomic<std::size_t> s_Left = 0;

}  // namespace

DigestFaults::DigestFaults(std::size_t count) { s_Left = count; }

DigestFaults::~DigestFaults() { s_Left = 0; }

bool DigestFaults::Strikes() {
  std::size_t left = s_Left.load();
  while (left > 0 && !s_Left.compare_exchange_weak(left, left - 1)) {
  }
  return left > 0;
}

}  // namespace NkTest

// The program's own definition comes before the library's, for the shared libraries too.
extern "C" int EVP_DigestInit_ex(EVP_MD_CTX* context, const EVP_MD* type, ENGINE* engine) {
  if (NkTest::DigestFaults::Strikes()) return 0;
  static const auto real =
      reinterpret_cast<decltype(&EVP_DigestInit_ex)>(dlsym(RTLD_NEXT, "EVP_DigestInit_ex"));
  return real(context, type, engine);
}

#pragma once

#include <string>

#include "foundation/Errors.h"
#include "host/packages/PackageServices.h"

namespace NkPlatform {

/// Unscrambles bundles, but no other files: asking for one is a NotSupportedError.
class BundleOnlyDecryption : public NkHost::IBundleDecryption {
 public:
  NkBase::Bytes ReadFileData(const NkHost::BundleFile&) const final { Refuse(); }
  std::string ReadFileText(const NkHost::BundleFile&) const final { Refuse(); }

 private:
  [[noreturn]] static void Refuse() {
    throw NkBase::NotSupportedError("The method or operation is not implemented.");
  }
};

}  // namespace NkPlatform

#include "platform/resource/BundleScrambling.h"

#include "foundation/Errors.h"
#include "host/engine/Files.h"
#include "host/packages/PackageError.h"
#include "platform/resource/BundleStream.h"

namespace NkPlatform {

using namespace NkHost;

namespace {

constexpr const char* NOT_IMPLEMENTED = "The method or operation is not implemented.";

NkBase::Bytes ReadWhole(const BundleFile& file) {
  auto bytes = ReadFile(file.path);
  if (!bytes) throw PackageError(file.path.native(), "There is no such file.");
  return std::move(*bytes);
}

}  // namespace

EncryptedBundle TestFileStreamEncryption::Encrypt(const BundleFile& file) const {
  NkBase::Bytes data = ReadWhole(file);
  XorCrypto::CryptoInPlace(data, m_Key);
  return {true, std::move(data)};
}

NkBase::Bytes BundleOnlyDecryption::ReadFileData(const BundleFile&) const {
  throw NkBase::NotSupportedError(NOT_IMPLEMENTED);
}

std::string BundleOnlyDecryption::ReadFileText(const BundleFile&) const {
  throw NkBase::NotSupportedError(NOT_IMPLEMENTED);
}

DecryptedBundle TestFileStreamDecryption::LoadBundle(const BundleFile& file) const {
  const auto stream = std::make_shared<BundleStream>(file.path, m_Key);
  return {.bundle = Bundle::LoadFromStream(stream, file.checksum, MANAGED_READ_BUFFER_SIZE),
          .stream = stream};
}

DecryptedBundle TestFileStreamDecryption::LoadBundleAsync(const BundleFile& file) const {
  const auto stream = std::make_shared<BundleStream>(file.path, m_Key);
  return {.request = Bundle::LoadFromStreamAsync(stream, file.checksum, MANAGED_READ_BUFFER_SIZE),
          .stream = stream};
}

DecryptedBundle TestFileStreamDecryption::LoadBundleFallback(const BundleFile& file) const {
  return {.bundle = Bundle::LoadFromMemory(ReadWhole(file), file.checksum)};
}

std::shared_ptr<Bundle> TestWebFileMemoryDecryption::LoadAssetBundle(WebBundleFile file) const {
  XorCrypto::CryptoInPlace(file.data, m_Key);
  return Bundle::LoadFromMemory(std::move(file.data), file.checksum);
}

EncryptedBundle TestFileOffsetEncryption::Encrypt(const BundleFile& file) const {
  if (file.bundleName.find("_testres3_") == std::string::npos) return {};
  NkBase::Bytes data = ReadWhole(file);
  data.insert(data.begin(), TestFileOffsetDecryption::FILE_OFFSET, 0);
  return {true, std::move(data)};
}

DecryptedBundle TestFileOffsetDecryption::LoadBundle(const BundleFile& file) const {
  return {.bundle = Bundle::LoadFromFile(file.path, file.checksum, FILE_OFFSET)};
}

DecryptedBundle TestFileOffsetDecryption::LoadBundleAsync(const BundleFile& file) const {
  return {.request = Bundle::LoadFromFileAsync(file.path, file.checksum, FILE_OFFSET)};
}

}  // namespace NkPlatform

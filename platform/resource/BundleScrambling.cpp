/*
 * Scrambles bundle files and loads them back with the same one-byte key. The operation undoes
 * itself, so Encrypt and the web loader make the same CryptoInPlace call, while the stream loaders
 * leave it to BundleStream, which unscrambles each piece as it is read.
 */
#include "platform/resource/BundleScrambling.h"

#include "platform/resource/BundleStream.h"
#include "platform/resource/ReadBundleFile.h"

namespace NkPlatform {

using namespace NkHost;

EncryptedBundle TestFileStreamEncryption::Encrypt(const BundleFile& file) const {
  NkBase::Bytes data = ReadBundleFile(file);
  XorCrypto::CryptoInPlace(data, m_Key);
  return {true, std::move(data)};
}

DecryptedBundle TestFileStreamDecryption::LoadBundle(const BundleFile& file) const {
  const auto stream = std::make_shared<BundleStream>(file.path, m_Key);
  // The stream is handed out too, so that the caller can keep it alive along with the bundle.
  return {.bundle = Bundle::LoadFromStream(stream, file.checksum, MANAGED_READ_BUFFER_SIZE),
          .stream = stream};
}

DecryptedBundle TestFileStreamDecryption::LoadBundleAsync(const BundleFile& file) const {
  const auto stream = std::make_shared<BundleStream>(file.path, m_Key);
  return {.request = Bundle::LoadFromStreamAsync(stream, file.checksum, MANAGED_READ_BUFFER_SIZE),
          .stream = stream};
}

DecryptedBundle TestFileStreamDecryption::LoadBundleFallback(const BundleFile& file) const {
  return {.bundle = Bundle::LoadFromMemory(ReadBundleFile(file), file.checksum)};
}

std::shared_ptr<Bundle> TestWebFileMemoryDecryption::LoadAssetBundle(WebBundleFile file) const {
  // The file was passed by value, so its bytes can be changed in place and then moved on.
  XorCrypto::CryptoInPlace(file.data, m_Key);
  return Bundle::LoadFromMemory(std::move(file.data), file.checksum);
}

}  // namespace NkPlatform

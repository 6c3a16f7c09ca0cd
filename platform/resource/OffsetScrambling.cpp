/*
 * Shifts chosen bundles by a fixed run of zero bytes and loads them from that offset, which leaves
 * the content itself unchanged.
 */
#include "platform/resource/OffsetScrambling.h"

#include "platform/resource/ReadBundleFile.h"

namespace NkPlatform {

using namespace NkHost;

EncryptedBundle TestFileOffsetEncryption::Encrypt(const BundleFile& file) const {
  if (file.bundleName.find("_testres3_") == std::string::npos) return {};
  NkBase::Bytes data = ReadBundleFile(file);
  // A bundle of 100 bytes becomes 132, with its own first byte at index 32, where both loaders
  // start.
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

#include "host/packages/OpenBundles.h"

#include "foundation/Errors.h"

namespace NkHost {
namespace {

constexpr std::size_t CAPACITY = 16;

/// For a handler of FormatError, which goes on when the fallback does no better.
std::shared_ptr<Bundle> FallBack(const IBundleDecryption& decryption, const BundleFile& file) {
  if (auto bundle = decryption.LoadBundleFallback(file).bundle) return bundle;
  throw;
}

}  // namespace

std::shared_ptr<Bundle> OpenBundles::Find(const BundleInfo& bundle) const {
  for (const auto& [sha256, opened] : m_BySha256) {
    if (sha256 == bundle.sha256) return opened;
  }
  return nullptr;
}

void OpenBundles::Remember(const BundleInfo& bundle, std::shared_ptr<Bundle> opened) {
  Forget(bundle);
  m_BySha256.emplace_front(bundle.sha256, std::move(opened));
  if (m_BySha256.size() > CAPACITY) m_BySha256.pop_back();
}

void OpenBundles::Forget(const BundleInfo& bundle) {
  m_BySha256.remove_if([&](const auto& entry) { return entry.first == bundle.sha256; });
}

std::shared_ptr<Bundle> OpenBundles::Load(const BundleInfo& bundle, const std::filesystem::path& path,
                                          const IBundleDecryption* decryption) {
  if (!bundle.scrambled || !decryption) return Bundle::LoadFromFile(path, bundle.checksum);
  const BundleFile file = {bundle.name, path, bundle.checksum};
  try {
    return decryption->LoadBundle(file).bundle;
  } catch (const NkBase::FormatError&) {
    return FallBack(*decryption, file);
  }
}

Bundle::Request OpenBundles::LoadAsync(BundleInfo bundle, std::filesystem::path path,
                                       std::shared_ptr<const IBundleDecryption> decryption) {
  if (!bundle.scrambled || !decryption) co_return co_await Bundle::LoadFromFileAsync(path, bundle.checksum);
  const BundleFile file = {bundle.name, path, bundle.checksum};
  try {
    const Bundle::Request request = decryption->LoadBundleAsync(file).request.value();
    co_return co_await request;
  } catch (const NkBase::FormatError&) {
    co_return FallBack(*decryption, file);
  }
}

}  // namespace NkHost

#include "host/packages/BundleCheck.h"

#include "foundation/Format.h"
#include "host/packages/FileStream.h"

namespace NkHost {
namespace {

constexpr std::size_t BUFFER_SIZE = 256 << 10;

}  // namespace

bool BundleCheck::Passes(const std::filesystem::path& path, const BundleInfo& bundle, VerifyLevel level,
                         const std::stop_token& stop) {
  if (!bundle.code.empty()) level = VerifyLevel::High;
  if (!std::filesystem::is_regular_file(path)) return false;
  if (level == VerifyLevel::Low) return true;
  if (std::filesystem::file_size(path) != bundle.size) return false;
  if (level == VerifyLevel::Middle) return true;

  FileStream file(path);
  Sha256 hash;
  NkBase::Bytes buffer(BUFFER_SIZE);
  while (const std::size_t count = file.Read(buffer)) {
    if (stop.stop_requested()) return false;
    hash.Add({buffer.data(), count});
  }
  return hash.Finish() == bundle.sha256;
}

void BundleCheck::Add(NkBase::ByteView piece) {
  m_Hash.Add(piece);
  m_Size += piece.size();
}

void BundleCheck::Finish() {
  if (m_Size != m_Bundle.size) {
    throw NkBase::FormatError(NkBase::Format("It has {0} bytes in place of {1}.", m_Size, m_Bundle.size));
  }
  if (m_Hash.Finish() != m_Bundle.sha256) throw NkBase::FormatError("Its SHA-256 is not the manifest's.");
}

}  // namespace NkHost

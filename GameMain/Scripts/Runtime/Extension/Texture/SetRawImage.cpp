/*
 * Carries one raw image's request for a texture and remembers which texture answered it, so that a
 * later scan can tell whether the image still shows it.
 */
#include "GameMain/Scripts/Runtime/Extension/Texture/SetRawImage.h"

namespace FrameworkExtensions::Texture {

using NkHost::Handle;

std::shared_ptr<SetRawImage> SetRawImage::Create(Handle<NkHost::RawImage> rawImage, std::string filePath) {
  auto record = NkHost::ReferencePool::Acquire<SetRawImage>();
  record->m_RawImage = std::move(rawImage);
  record->m_Texture2dFilePath = std::move(filePath);
  return record;
}

void SetRawImage::SetTexture(const Handle<NkHost::Texture2D>& texture) {
  if (m_RawImage) m_RawImage->texture = texture;
  m_Texture2D = texture;
}

bool SetRawImage::IsCanRelease() const {
  if (!m_RawImage || !m_RawImage->texture) return true;
  // An image that was given texture A and now shows B is done with A. Handles are compared here,
  // where WaitSetImage compares names.
  return m_Texture2D && m_Texture2D != m_RawImage->texture;
}

void SetRawImage::Clear() {
  m_RawImage = nullptr;
  m_Texture2D = nullptr;
  m_Texture2dFilePath.clear();
}

}  // namespace FrameworkExtensions::Texture

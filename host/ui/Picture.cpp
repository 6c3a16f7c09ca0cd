/*
 * Loads a picture's texture when it is first asked for and destroys it with the widget.
 */
#include "host/ui/Picture.h"

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkHost {

Handle<Texture2D> Picture::Texture() {
  if (m_Path.empty()) return m_Texture;
  // The path is emptied before loading, so a failed attempt is not repeated at each draw.
  const std::string path = std::exchange(m_Path, {});
  EngineLog::Guard([&] {
    m_Texture = Engine::Resources().Load<Texture2D>(path);
    if (!m_Texture) EngineLog::Error("The image '" + path + "' is missing.");
  });
  return m_Texture;
}

void Picture::Teardown() {
  Destroy(m_Texture);
  Widget::Teardown();
}

}  // namespace NkHost

#include "host/engine/Object.h"

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkHost {
namespace {

std::int32_t s_LastInstanceId = 0;

}  // namespace

Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceId(++s_LastInstanceId) {}

Object& Object::Adopt(std::unique_ptr<Object> object) { return Engine::Scene().Adopt(std::move(object)); }

void Object::Destroy(const Handle<Object>& handle) {
  Object* object = handle.Get();
  if (!object || std::exchange(object->m_BeingDestroyed, true)) return;
  EngineLog::Guard([&] { object->Teardown(); });
  object->m_Life.reset();
  Engine::Scene().Retire(*object);
}

}  // namespace NkHost

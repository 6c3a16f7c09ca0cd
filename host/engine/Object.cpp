/*
 * Gives each object its id, hands it to the engine's scene to own, and ends its life in stages.
 * Destroy runs the teardown, then expires the handles, then retires the object, whose memory the
 * scene frees later. HeldBy depends on the readers that Create registers through KnowHandle.
 */
#include "host/engine/Object.h"

#include <map>

#include "host/engine/Engine.h"
#include "host/engine/EngineLog.h"

namespace NkHost {
namespace {

std::int32_t s_LastInstanceId = 0;

using HandleReader = Handle<Object> (*)(const std::any& value);

std::map<std::type_index, HandleReader>& HandleReaders() {
  static std::map<std::type_index, HandleReader> readers;
  return readers;
}

}  // namespace

Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceId(++s_LastInstanceId) {}

Handle<Object> Object::HeldBy(const std::any& value) {
  if (const auto* object = std::any_cast<Handle<Object>>(&value)) return *object;
  const auto reader = HandleReaders().find(value.type());
  return reader == HandleReaders().end() ? nullptr : reader->second(value);
}

void Object::KnowHandle(std::type_index type, HandleReader read) { HandleReaders().emplace(type, read); }

Object& Object::Adopt(std::unique_ptr<Object> object) { return Engine::Scene().Adopt(std::move(object)); }

void Object::Destroy(const Handle<Object>& handle) {
  Object* object = handle.Get();
  // The flag is set before Teardown runs, so a callback that destroys the same object again
  // returns here.
  if (!object || std::exchange(object->m_BeingDestroyed, true)) return;
  EngineLog::Guard([&] { object->Teardown(); });
  object->m_Life.reset();
  Engine::Scene().Retire(*object);
}

}  // namespace NkHost

#include "host/framework/localization/LocalizationComponent.h"

#include "host/engine/Engine.h"
#include "host/framework/DataLoadEvents.h"
#include "host/framework/EventComponent.h"
#include "host/framework/HelperRegistry.h"

namespace NkHost {

LocalizationComponent::LocalizationComponent(const std::string& helperName)
    : m_Language(Engine::App().systemLanguage),
      m_Helper(HelperRegistry::Create<DefaultLocalizationHelper>(helperName)) {
  if (!m_Helper) m_Helper = std::make_shared<DefaultLocalizationHelper>();
}

void LocalizationComponent::ReadData(const TextAsset& dictionary, const std::any& userData) {
  EventComponent& events = *Find<EventComponent>();
  if (m_Helper->ParseData(m_Manager, dictionary.Text(), userData)) {
    events.Fire(this, LoadDictionarySuccessEventArgs::Create(dictionary.Name(), userData));
  } else {
    events.Fire(this, LoadDictionaryFailureEventArgs::Create(dictionary.Name(), userData,
                                                             "The dictionary is malformed."));
  }
}

}  // namespace NkHost

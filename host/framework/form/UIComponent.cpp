#include "host/framework/form/UIComponent.h"

#include "NkLibs/Core.h"
#include "foundation/Format.h"
#include "foundation/TypeName.h"
#include "host/engine/Engine.h"
#include "host/engine/Files.h"
#include "host/framework/EventComponent.h"
#include "host/framework/resource/ResourceManager.h"
#include "host/ui/Stage.h"
#include "host/ui/UIPackage.h"

namespace NkHost {

void UIComponent::OnCreate() {
  FrameworkComponent::OnCreate();
  Stage::Instance().SetDesignSize(m_Settings.designSize);
}

NkBase::Task<> UIComponent::Open(Handle<UIForm> form, bool closeOther, std::any userData) {
  const std::string packageName = form->Config().packageName;
  // So that the caller gets a live form, however soon this fails.
  co_await Engine::EndOfFrame();
  try {
    const std::string path = m_Settings.formFolder + packageName + ".json";
    const NkBase::Bytes package = co_await Find<ResourceManager>()->LoadRawFileAsync(path);
    UIPackage::AddText(path, DecodeText(package));
    if (!form) throw FrameworkError("The form was closed before it opened.");
    Show(*form, closeOther, userData);

    auto success = ReferencePool::Acquire<OpenUIFormSuccessEventArgs>();
    success->packageName = packageName;
    success->form = form;
    Find<EventComponent>()->Fire(this, std::move(success));
  } catch (const std::exception& error) {
    Destroy(form);
    auto failure = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    failure->packageName = packageName;
    failure->errorMessage = error.what();
    Find<EventComponent>()->Fire(this, std::move(failure));
  }
}

void UIComponent::Show(UIForm& form, bool closeOther, const std::any& userData) {
  const auto& [packageName, itemName] = form.Config();
  form.m_Content = UIPackage::Create(packageName, itemName);
  if (!form.m_Content) {
    throw FrameworkError(NkBase::Format("There is no UI item '{0}/{1}'.", packageName, itemName));
  }
  form.SetContentPanel(*form.m_Content);
  if (form.Name().empty()) form.SetName(NkBase::ShortTypeName(typeid(form)));

  const Handle<UIForm> alive = &form;
  if (closeOther) {
    for (const Handle<UIForm>& other : std::exchange(m_OpenForms, {})) Destroy(other);
  }
  std::erase(m_OpenForms, nullptr);
  m_OpenForms.push_back(alive);

  // Any of these may close the form again.
  if (alive) form.Show();
  if (alive) form.OnOpen(userData);
  if (alive) NkLibs::Core::Event().Emit(NkLibs::ENkEventId::OpenUI, std::string(form.InstanceName()));
  if (alive) form.OnOpenParts();
}

}  // namespace NkHost

/*
 * Registers the component, then gives the stage the design size from its settings.
 */
#include "host/framework/UIComponent.h"

#include "host/ui/Stage.h"

namespace NkHost {

void UIComponent::OnCreate() {
  FrameworkComponent::OnCreate();
  Stage::Instance().SetDesignSize(m_Settings.designSize);
}

}  // namespace NkHost

#include "platform/sdk/PellSDKAgent.h"

namespace NkPlatform {

using NkHost::AndroidObject;

constinit AndroidObject PellSDKAgent::s_Bridge;

void PellSDKAgent::Init(const std::string& initParamsJB, const std::string& version) {
  s_Bridge = AndroidObject::OpenClass(JAVA_CLASS_NAME);
  s_Bridge.Call("init", Activity(), initParamsJB, version);
}

const AndroidObject& PellSDKAgent::Activity() {
  static const AndroidObject activity = AndroidObject::CurrentActivity();
  return activity;
}

}  // namespace NkPlatform

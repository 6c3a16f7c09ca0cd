#include "host/framework/web/WebRequestComponent.h"

#include "host/framework/EventComponent.h"

namespace NkHost {

int WebRequestComponent::AddWebRequest(std::string uri, const std::optional<WebForm>& form,
                                       std::any userData) {
  HttpRequest request{.url = std::move(uri)};
  if (form) {
    request.body = NkBase::ToBytes(form->Data());
    request.headers.emplace_back("Content-Type: application/x-www-form-urlencoded");
  }
  return Start(std::move(request), std::move(userData));
}

int WebRequestComponent::AddWebRequest(std::string uri, NkBase::Bytes postData, std::any userData) {
  return Start({.url = std::move(uri),
                .body = std::move(postData),
                .headers = {"Content-Type: application/octet-stream"}},
               std::move(userData));
}

int WebRequestComponent::Start(HttpRequest request, std::any userData) {
  const int serialId = Transfers::NextSerialId();
  request.timeout = {};
  request.minimumRate = MINIMUM_RATE;
  m_Transfers.Start(serialId, std::move(request), [this, serialId, userData](HttpResponse& response) {
    const auto fire = [&](auto event) {
      event->serialId = serialId;
      event->userData = userData;
      Find<EventComponent>()->Fire(this, std::move(event));
    };
    if (response.Succeeded()) {
      auto success = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
      success->responseBytes = std::move(response.body);
      fire(std::move(success));
    } else {
      auto failure = ReferencePool::Acquire<WebRequestFailureEventArgs>();
      failure->errorMessage = std::move(response.error);
      fire(std::move(failure));
    }
  });
  return serialId;
}

}  // namespace NkHost

#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "host/framework/FrameworkComponent.h"
#include "host/framework/web/Transfers.h"
#include "host/framework/web/WebForm.h"
#include "host/framework/web/WebRequestEvents.h"

namespace NkHost {

/// Runs web requests side by side. Each ends, in a later frame, in a WebRequestSuccessEventArgs or a
/// WebRequestFailureEventArgs that carries its serial id and user data. A reply is held in memory, so one
/// beyond HttpRequest's default limit fails: DownloadComponent is for those.
class WebRequestComponent final : public FrameworkComponent {
 public:
  /// In bytes a second, on average over each stall window: a request that brings less has stalled, once
  /// all the transfers under way together bring less (see HttpRequest). A request may take as long as that
  /// allows: an image over a slow link takes minutes.
  static constexpr std::uint32_t MINIMUM_RATE = 1 << 10;

  /// Posts the form, or without one makes a GET. Answers the serial id.
  int AddWebRequest(std::string uri, const std::optional<WebForm>& form = {}, std::any userData = {});
  /// Posts the bytes.
  int AddWebRequest(std::string uri, NkBase::Bytes postData, std::any userData = {});

 private:
  int Start(HttpRequest request, std::any userData);
  void OnDestroy() override { m_Transfers.CancelAll(); }

  Transfers m_Transfers;
};

}  // namespace NkHost

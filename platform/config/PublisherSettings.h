#pragma once

#include <string>

namespace Rv3::SDK {

/// The keys, secrets and accounts that a build has with its publisher. None of them may be logged.
struct PublisherSettings {
  struct OverseaAds {
    std::string sdkKey, testAdId, auditAdId, onlineAdId;
  };

  struct InlandAds {
    std::string appId, testAdId, onLineAdId;
  };

  /// Read once, from the built-in resource "Settings/PublisherSettings". If that fails the error is logged
  /// and the settings are empty, so that the app can still say so and quit.
  static const PublisherSettings& Get();

  /// Shared with the tracking service.
  std::string signingSalt;

  /// For the one-tap login by phone number.
  std::string phoneLoginSecret, taptapPhoneLoginSecret;
  /// For the oversea channel's identity provider.
  std::string signInClientId;

  /// What an agent falls back on when the SDK configuration names no such address.
  std::string devAccountUrl, devReportUrl, testCrashReportUrl;
  /// The production project's address, which holds its client key.
  std::string crashReportUrl;

  OverseaAds overseaAds;
  InlandAds inlandAds, taptapAds;
};

}  // namespace Rv3::SDK

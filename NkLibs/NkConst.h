#pragma once

#include <string>

namespace NkLibs {

/// The addresses and ad placements that the build ships with. The launch replaces some of them, so read them
/// when they are needed. Main thread only.
struct NkConst {
  /// The content-delivery base address of the asset package, without a slash at the end.
  static std::string CDN_URL;

  /// The game-server gateway, and the one for builds under store review.
  static std::string SERVER_URL;
  static std::string SERVER_AUDIT_URL;

  /// The base addresses of the publisher's services, each with a slash at the end.
  static std::string SDK_ACCOUNT_BASE_URL;
  static std::string SDK_OTHER_BASE_URL;
  static std::string SDK_CS_BASE_URL;
  static std::string SDK_TRACKER;
  static std::string RECORD_URL;

  /// The rewarded-ad placement, and the one for builds under store review.
  static std::string AD_ID;
  static std::string AUDIT_AD_ID;
};

}  // namespace NkLibs

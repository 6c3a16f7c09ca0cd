#pragma once

#include "platform/agents/PellAccountAgent.h"

namespace Rv3::SDK {

/// Calls no SDK, so only its web requests are ever answered. No channel makes it.
class PellIOSAccountAgent final : public PellAccountAgent {
 public:
  using PellAccountAgent::PellAccountAgent;
};

}  // namespace Rv3::SDK

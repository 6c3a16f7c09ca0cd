#pragma once

#include <string>

#include "host/engine/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace NkTest {

/// The sample's scene, without procedures, for the targets that need a running game. Log lines are formatted
/// and dropped, except that an exception which reaches the engine's log is a find.
class FuzzGame {
 public:
  /// The tracker sends to that address; by default it sends nothing.
  explicit FuzzGame(std::string trackerUrl = {});

  void Step();

 private:
  TemporaryFolder m_Folder;
  NkHost::Engine m_Engine;
};

}  // namespace NkTest

#pragma once

#include "platform/resource/ResourceComponent.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestPublisher.h"

namespace NkTest {

/// A GameTest whose app trusts `publisher`. Its built-in resources, at `app.resourcesPath`, are its own.
class AssetTest : public GameTest {
 protected:
  AssetTest() { publisher.WriteKeys(UseOwnResources()); }

  /// Packs the assets into the app's built-in package and initialises it, so that GameModule::Resource()
  /// loads them without a server. Starts the game if it has not been started.
  ///
  ///     InstallAssets({{"Assets/Text/Hello.txt", NkBase::ToBytes("hello")}});
  void InstallAssets(const AssetFiles& assets) {
    publisher.Publish(assets, "1", app.streamingAssetsPath / "Packages" / publisher.options.package);
    if (!NkHost::FrameworkComponent::Find<NkPlatform::ResourceComponent>()) StartGame();
    const auto initialisation = NkGame::GameModule::Resource()->InitPackage();
    Await(initialisation->WhenDone());
    ASSERT_EQ(initialisation->Error(), "");
  }

  TestPublisher publisher;
};

}  // namespace NkTest

#pragma once

#include "host/framework/ProcedureComponent.h"

namespace NkGame {

/// The whole launch, for the scene's procedure component. The road is:
///
///     Launch, Splash, LaunchLoad, InitPackage, UpdateVersion,
///       online:  UpdateManifest, CreateDownloader, [DownloadFile], DownloadOver, ClearCache,
///       offline: InitResources, Preload,
///     LoadAssembly, StartGame, Game
///
/// A step that fails waits on its pop-up until the player retries or quits, however long and however often.
NkHost::ProcedureList MakeLaunchProcedures();

}  // namespace NkGame

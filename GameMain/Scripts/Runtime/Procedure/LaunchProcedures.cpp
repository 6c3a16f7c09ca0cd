/*
 * Gathers the classes of the launch steps into the one list that the procedure component takes.
 */
#include "GameMain/Scripts/Runtime/Procedure/LaunchProcedures.h"

#include "GameMain/Scripts/Runtime/Procedure/ProcedureClearCache.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureCreateDownloader.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadFile.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureDownloadOver.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureGame.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitPackage.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureInitResources.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLaunch.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLaunchLoad.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLoadAssembly.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedurePreload.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureSplash.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureStartGame.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureUpdateManifest.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureUpdateVersion.h"

namespace NkGame {

// Online and offline steps stand side by side here, and one launch passes through only some of
// them. The steps pick their successors themselves with ChangeState: ProcedureCreateDownloader
// goes to ProcedureDownloadFile, or straight to ProcedureDownloadOver when no file is missing, and
// ProcedureDownloadFile can lead back to it for a retry. To change the road, change those calls; a
// new order in this list does not redirect them.
NkHost::ProcedureList MakeLaunchProcedures() {
  return NkHost::MakeProcedures<ProcedureLaunch, ProcedureSplash, ProcedureLaunchLoad, ProcedureInitPackage,
                                ProcedureUpdateVersion, ProcedureUpdateManifest, ProcedureCreateDownloader,
                                ProcedureDownloadFile, ProcedureDownloadOver, ProcedureClearCache,
                                ProcedureInitResources, ProcedurePreload, ProcedureLoadAssembly,
                                ProcedureStartGame, ProcedureGame>();
}

}  // namespace NkGame

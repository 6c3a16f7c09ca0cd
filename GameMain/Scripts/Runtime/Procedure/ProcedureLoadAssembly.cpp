/*
 * Gathers the game logic's assemblies, either by loading them as text assets or by finding them
 * among those already in the app, and then calls the entrance and moves on to ProcedureStartGame.
 * Loading runs on two separate tracks, assemblies and metadata, each with a count of open loads, a
 * wait flag and a completion flag. The asset callbacks lower the counts and recompute the
 * completion flags. OnUpdate polls both flags, so the entrance is called from an update and not
 * from inside a load callback.
 */
#include "GameMain/Scripts/Runtime/Procedure/ProcedureLoadAssembly.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Procedure/MainLogic.h"
#include "GameMain/Scripts/Runtime/Procedure/ProcedureStartGame.h"
#include "NkLibs/Debug/DebugConst.h"
#include "host/engine/TextAsset.h"
#include "host/framework/Log.h"
#include "host/modules/ModuleLoader.h"
#include "platform/resource/ResourceComponent.h"
#include "platform/settings/SettingsUtils.h"

namespace NkGame {

using namespace NkHost;

namespace {

constexpr std::string_view LOAD_FAILED =
    "LoadAssetFailure, assetName: [ {0} ], status: [ {1} ], errorMessage: [ {2} ], userData: [ {3} ]";

const NkPlatform::HotUpdateGlobalSettings& Settings() {
  return NkPlatform::SettingsUtils::HotUpdateGlobalSettings();
}

bool LogsDetails() { return NkLibs::DebugConst::Log::EnableByLoader; }

// For instance, a path of "Code\Dll", a name of "Logic" and an extension of ".bytes" give
// "Assets/Code/Dll/Logic.bytes". The configured path must be relative, as an absolute one would
// replace "Assets" when the parts are joined.
std::string AssetPath(const std::string& dllName) {
  std::string path = std::filesystem::path("Assets") / Settings().AssemblyTextAssetPath /
                     (dllName + Settings().AssemblyTextAssetExtension);
  std::ranges::replace(path, '\\', '/');
  return path;
}

// Each load passes its DLL name as a std::string, and any_cast throws if the user data holds any
// other type.
std::string DllName(const std::any& userData) { return std::any_cast<std::string>(userData); }

/// Runs a load and then `complete`. Whatever the load raises is logged as fatal and passed on, once the step
/// has counted the load as done, so that it cannot be left waiting for it.
void LoadThenComplete(const auto& load, const auto& complete) {
  try {
    load();
  } catch (...) {
    Log::Fatal(NkBase::Describe(std::current_exception()));
    complete();
    throw;
  }
  complete();
}

}  // namespace

bool ProcedureLoadAssembly::NeedLoadDll() const {
  const PackagePlayMode mode = GameModule::Resource()->PlayMode;
  return mode == PackagePlayMode::Offline || mode == PackagePlayMode::Hosted || mode == PackagePlayMode::Web;
}

void ProcedureLoadAssembly::OnEnter() {
  Log::Info("Loading the game logic.");
  m_LoadAssemblyComplete = false;
  m_HotfixAssemblys.clear();
  // True unless the loading branch clears it, so that assemblies linked into the app do not wait
  // for metadata.
  m_LoadMetadataAssemblyComplete = true;

  if (NeedLoadDll() && Settings().Enable()) {
    m_LoadMetadataAssemblyComplete = false;
    LoadMetadataForAOTAssembly();
    LoadAssemblies();
  } else {
    m_MainLogicAssembly = GetMainLogicAssembly();
    // The last word of the message tells which condition led here: "Enable" when the play mode
    // calls for loading but the settings have it off, "NeedLoadDll" when the play mode itself
    // needs no loading.
    Log::Assert(m_MainLogicAssembly, NeedLoadDll() ? "Main logic assembly missing. Enable"
                                                   : "Main logic assembly missing. NeedLoadDll");
    m_LoadAssemblyComplete = true;
  }
}

void ProcedureLoadAssembly::OnUpdate(float, float) {
  if (m_LoadAssemblyComplete && m_LoadMetadataAssemblyComplete) AllAssemblyLoadComplete();
}

void ProcedureLoadAssembly::LoadAssemblies() {
  for (const std::string& dllName : Settings().HotUpdateAssemblies) {
    const std::string path = AssetPath(dllName);
    Log::Debug("LoadAsset: [ {0} ]", path);
    // Counted before the request, so that a callback that runs at once finds its own load in the
    // count.
    ++m_LoadAssetCount;
    GameModule::Resource()->LoadAssetAsync(path, typeid(TextAsset), m_LoadAssetCallbacks, dllName);
  }
  // Set only after the loop. If the first of two loads answered at once, the count would go from 1
  // back to 0 with the second not yet asked for, and the wait flag keeps that from passing as
  // complete.
  m_LoadAssemblyWait = true;
  // No callback is left to make the check when the list is empty or all the loads have already
  // answered.
  if (m_LoadAssetCount == 0) CheckAssembliesComplete();
}

void ProcedureLoadAssembly::LoadAssetSuccess(const std::string& assetName, const Asset& asset, float duration,
                                             const std::any& userData) {
  --m_LoadAssetCount;
  Log::Debug(
      "LoadAssetSuccess, assetName: [ {0} ], duration: [ {1} ], userData: [ {2} ],m_LoadAssetCount={3}",
      assetName, duration, DllName(userData), m_LoadAssetCount);
  LoadThenComplete(
      [&] {
        if (const auto text = asset.As<TextAsset>()) {
          AddAssembly(ModuleLoader::Load(text->Bytes()), DllName(userData));
        } else {
          // The load still counts as done, without an assembly. If this was the main logic,
          // m_MainLogicAssembly stays as it was, and the check that follows the last load asserts
          // on it.
          Log::Warning("Load text asset [ {0} ] failed.", assetName);
        }
      },
      [this] { CheckAssembliesComplete(); });
}

void ProcedureLoadAssembly::LoadAssetFailure(const std::string& assetName, LoadResourceStatus status,
                                             const std::string& errorMessage, const std::any& userData) {
  // A failed load is also counted as done, so the other assemblies are not held up by it. The
  // entrance is still called if the main logic has arrived.
  Log::Fatal(LOAD_FAILED, assetName, status, errorMessage, DllName(userData));
  --m_LoadAssetCount;
  CheckAssembliesComplete();
}

// Keeps the address and not a copy, so the assembly must outlive this procedure's use of it and a
// temporary must not be passed. The list is in order of arrival, which may differ from the order
// in the settings.
void ProcedureLoadAssembly::AddAssembly(const CodeAssembly& assembly, const std::string& dllName) {
  if (dllName == Settings().LogicMainDllName) m_MainLogicAssembly = &assembly;
  m_HotfixAssemblys.push_back(&assembly);
  Log::Debug("Assembly [ {0} ] loaded", assembly.simpleName);
}

void ProcedureLoadAssembly::CheckAssembliesComplete() {
  m_LoadAssemblyComplete = m_LoadAssemblyWait && m_LoadAssetCount == 0;
  if (LogsDetails()) {
    Log::Debug("LoadAssetSuccess, m_LoadAssemblyComplete={0}, m_LoadAssemblyWait={1}, m_LoadAssetCount={2}",
               m_LoadAssemblyComplete, m_LoadAssemblyWait, m_LoadAssetCount);
  }
  if (m_LoadAssemblyComplete) Log::Assert(m_MainLogicAssembly, "Main logic assembly missing. loadAssetSu");
}

void ProcedureLoadAssembly::LoadMetadataForAOTAssembly() {
  // With nothing to load, no callback would ever set the flag, and OnUpdate would wait for good.
  if (Settings().AOTMetaAssemblies.empty()) {
    m_LoadMetadataAssemblyComplete = true;
    return;
  }
  m_LoadMetadataAssemblyWait = true;
  for (const std::string& dllName : Settings().AOTMetaAssemblies) {
    const std::string path = AssetPath(dllName);
    if (LogsDetails()) Log::Debug("LoadMetadataAsset: [ {0} ]", path);
    ++m_LoadMetadataAssetCount;
    GameModule::Resource()->LoadAssetAsync(path, typeid(TextAsset), m_LoadMetadataAssetCallbacks, dllName);
  }
}

void ProcedureLoadAssembly::LoadMetadataAssetSuccess(const std::string& assetName, const Asset& asset,
                                                     float duration, const std::any& userData) {
  --m_LoadMetadataAssetCount;
  if (LogsDetails()) {
    Log::Debug("LoadMetadataAssetSuccess, assetName: [ {0} ], duration: [ {1} ], userData: [ {2} ]",
               assetName, duration, DllName(userData));
  }
  LoadThenComplete(
      [&] {
        if (const auto text = asset.As<TextAsset>()) {
          constexpr MetadataMode MODE = MetadataMode::SuperSet;
          // The result is only logged, and only with details on: metadata that is refused does not
          // hold up the launch.
          const MetadataResult result = ModuleLoader::LoadMetadata(text->Bytes(), MODE);
          if (LogsDetails()) {
            Log::Warning("LoadMetadataForAOTAssembly:{0}. mode:{1} ret:{2}", DllName(userData), MODE, result);
          }
        } else {
          Log::Error("LoadMetadataAssetSuccess:Load text asset [ {0} ] failed.", assetName);
        }
      },
      [this] { CheckMetadataComplete(); });
}

void ProcedureLoadAssembly::LoadMetadataAssetFailure(const std::string& assetName, LoadResourceStatus status,
                                                     const std::string& errorMessage,
                                                     const std::any& userData) {
  // A warning where a failed assembly is fatal: the launch goes on without this metadata.
  Log::Warning(LOAD_FAILED, assetName, status, errorMessage, DllName(userData));
  --m_LoadMetadataAssetCount;
  CheckMetadataComplete();
}

void ProcedureLoadAssembly::CheckMetadataComplete() {
  m_LoadMetadataAssemblyComplete = m_LoadMetadataAssemblyWait && m_LoadMetadataAssetCount == 0;
  if (LogsDetails()) {
    Log::Debug(
        "LoadMetadataAssetSuccess, m_LoadMetadataAssemblyComplete={0}, m_LoadMetadataAssemblyWait={1}, "
        "m_LoadMetadataAssetCount={2}",
        m_LoadMetadataAssemblyComplete, m_LoadMetadataAssemblyWait, m_LoadMetadataAssetCount);
  }
}

// Besides returning the main logic, or null when no name matches, this fills m_HotfixAssemblys,
// which OnEnter has emptied beforehand. The names are compared separately, so one assembly can be
// both the main logic and an entry of the list.
const CodeAssembly* ProcedureLoadAssembly::GetMainLogicAssembly() {
  const CodeAssembly* mainLogic = nullptr;
  for (const CodeAssembly* assembly : ModuleLoader::Assemblies()) {
    for (const std::string& dllName : Settings().HotUpdateAssemblies) {
      if (MainLogic::IsNamed(*assembly, dllName)) m_HotfixAssemblys.push_back(assembly);
    }
    if (MainLogic::IsNamed(*assembly, Settings().LogicMainDllName)) mainLogic = assembly;
    // Ends the search early: with 3 configured names, as soon as 3 assemblies are collected and
    // the main logic is known.
    if (mainLogic && m_HotfixAssemblys.size() == Settings().HotUpdateAssemblies.size()) break;
  }
  return mainLogic;
}

// OnUpdate calls this at every update while both flags are set. m_EntranceTried is what keeps a
// missing or raising entrance from being tried again each time.
void ProcedureLoadAssembly::AllAssemblyLoadComplete() {
  // Once: a missing entry is reported once, and the launch stays here.
  if (!m_MainLogicAssembly || std::exchange(m_EntranceTried, true)) return;
  const StaticMethod* entrance = MainLogic::FindEntry(*m_MainLogicAssembly, "Entrance");
  if (!entrance) return;

  // The entrance takes a single argument, an array whose one element holds a copy of the assembly
  // list.
  const std::any objects = ObjectArray{std::any(m_HotfixAssemblys)};
  try {
    entrance->Invoke({&objects, 1});
  } catch (...) {
    return Log::Fatal(NkBase::Describe(std::current_exception()));
  }
  ChangeState<ProcedureStartGame>();
}

}  // namespace NkGame

#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "host/framework/ProcedureBase.h"
#include "host/framework/resource/LoadAssetCallbacks.h"
#include "host/modules/CodeAssembly.h"

namespace NkGame {

/// Loads the game logic's assemblies from the package, or finds them linked into the app, and calls
///
///     static void GameApp::Entrance(const ObjectArray& objects);  // objects[0] is their AssemblyList
///
/// once. When there is nothing to call, or the call raises, the launch stays here after a fatal line.
class ProcedureLoadAssembly final : public NkHost::ProcedureBase {
 public:
  /// False in the play modes whose game logic is linked into the app.
  bool NeedLoadDll() const;

  void LoadMetadataForAOTAssembly();

 private:
  using Asset = NkHost::Handle<NkHost::Object>;

  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  void LoadAssemblies();
  void LoadAssetSuccess(const std::string& assetName, const Asset& asset, float duration,
                        const std::any& userData);
  void LoadAssetFailure(const std::string& assetName, NkHost::LoadResourceStatus status,
                        const std::string& errorMessage, const std::any& userData);
  void AddAssembly(const NkHost::CodeAssembly& assembly, const std::string& dllName);
  void CheckAssembliesComplete();

  void LoadMetadataAssetSuccess(const std::string& assetName, const Asset& asset, float duration,
                                const std::any& userData);
  void LoadMetadataAssetFailure(const std::string& assetName, NkHost::LoadResourceStatus status,
                                const std::string& errorMessage, const std::any& userData);
  void CheckMetadataComplete();

  const NkHost::CodeAssembly* GetMainLogicAssembly();
  void AllAssemblyLoadComplete();

  const NkHost::LoadAssetCallbacks m_LoadAssetCallbacks{{this, &ProcedureLoadAssembly::LoadAssetSuccess},
                                                        {this, &ProcedureLoadAssembly::LoadAssetFailure}};
  const NkHost::LoadAssetCallbacks m_LoadMetadataAssetCallbacks{
      {this, &ProcedureLoadAssembly::LoadMetadataAssetSuccess},
      {this, &ProcedureLoadAssembly::LoadMetadataAssetFailure}};
  std::int32_t m_LoadAssetCount = 0;
  std::int32_t m_LoadMetadataAssetCount = 0;
  bool m_LoadAssemblyComplete = false;
  bool m_LoadMetadataAssemblyComplete = false;
  bool m_LoadAssemblyWait = false;
  bool m_LoadMetadataAssemblyWait = false;
  bool m_EntranceTried = false;
  const NkHost::CodeAssembly* m_MainLogicAssembly = nullptr;
  NkHost::AssemblyList m_HotfixAssemblys;
};

}  // namespace NkGame

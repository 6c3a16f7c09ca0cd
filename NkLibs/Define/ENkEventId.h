#pragma once

#include <cstdint>

#include "foundation/EnumNames.h"

namespace NkLibs {

/// The ids of Core::Event. Game logic gives all but OpenUI their meaning and arguments.
enum class ENkEventId : std::int32_t {
  None = 0,
  GameStart = 1,
  GameStateChange = 2,
  OpenBattleRevivePanel = 3,
  OpenBattleWaitRevivePanel = 4,
  LocalItemDrop = 5,
  UIShowGuideMove = 6,
  UIShowGuideTreasure = 7,
  UIShowGuideEquipmentFinish = 8,
  UIShowGuideProgress = 9,
  UIShowGuideHeal = 10,
  UIShowGuideSkill = 11,
  BossHealthChange = 12,
  ReceiveKillMonster = 13,
  BossSlainAnimFinish = 14,
  NetConnected = 15,
  NetReconnected = 16,
  NetHeartBeatStart = 17,
  NetKicked = 18,
  CreateDebugView = 19,
  CameraShake = 20,
  SetMainCamera = 21,
  KilledEnemy = 22,
  SubmitFTask = 23,
  UpdateBuffRemoveData = 24,
  EntityCreate = 25,
  EntityRemove = 26,
  UpdatePlayerIconRedDot = 27,
  AddBattleUIICon = 28,
  RemoveBattleUIICon = 29,
  UpdateTaskProgress = 30,
  MechaStageStart1 = 31,
  BattleGameEnd = 32,
  BattleStartAnimFinish = 33,
  TrainingBattleFinish = 34,
  RefreshSelectServer = 35,
  EnterHome = 36,
  OpenUI = 37,  ///< A UI form has opened. The argument is its instance name, a std::string.
  GameStartFrame = 38,
  ShowInput = 39,
};
BOOST_DESCRIBE_ENUM(ENkEventId, None, GameStart, GameStateChange, OpenBattleRevivePanel,
                    OpenBattleWaitRevivePanel, LocalItemDrop, UIShowGuideMove, UIShowGuideTreasure,
                    UIShowGuideEquipmentFinish, UIShowGuideProgress, UIShowGuideHeal, UIShowGuideSkill,
                    BossHealthChange, ReceiveKillMonster, BossSlainAnimFinish, NetConnected, NetReconnected,
                    NetHeartBeatStart, NetKicked, CreateDebugView, CameraShake, SetMainCamera, KilledEnemy,
                    SubmitFTask, UpdateBuffRemoveData, EntityCreate, EntityRemove, UpdatePlayerIconRedDot,
                    AddBattleUIICon, RemoveBattleUIICon, UpdateTaskProgress, MechaStageStart1, BattleGameEnd,
                    BattleStartAnimFinish, TrainingBattleFinish, RefreshSelectServer, EnterHome, OpenUI,
                    GameStartFrame, ShowInput)

}  // namespace NkLibs

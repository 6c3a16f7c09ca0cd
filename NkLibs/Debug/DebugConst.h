#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/EnumNames.h"

namespace NkLibs {

enum class EnumLogLevel : std::int32_t { None, Debug, Log, Info, Warning, Error };
BOOST_DESCRIBE_ENUM(EnumLogLevel, None, Debug, Log, Info, Warning, Error)

enum class DEBUG_DAMAGE_TYPE : std::int32_t {
  正常,       // normal damage
  造成伤害1,  // every hit deals 1
  秒杀,       // every hit kills
};
BOOST_DESCRIBE_ENUM(DEBUG_DAMAGE_TYPE, 正常, 造成伤害1, 秒杀)

/// The process's debug switches. Anyone on the main thread may read and write them.
struct DebugConst {
  /// A message passes when this is at or below the message's own level. Any thread may use it.
  static std::atomic<EnumLogLevel> LogLevel;

  struct Log {
    static bool EnableByFramework;
    static bool EnableByPool;
    static bool EnableByAudio;
    static bool EnableByDamage;
    static bool EnableDropExp;
    static bool EnableByAttribute;
    static bool EnableBySkill;
    static bool EnableByECS;
    static bool EnableByAI;
    static bool EnableByView;
    static bool EnableByEntityEvent;
    static bool EnableByLoader;
    static bool EnableByMsg;
    static bool EnableByNet;
    static bool EnableByHeartBeat;
    static bool EnableByEvent;
    static bool EnableByUI;
    static bool EnableByMap;
    static bool EnableByPathFinder;
    static bool EnableByChip;
    static bool EnableBySDK;
    static bool EnableProfiler;
    static bool EnableSyncFrame;
    static bool EnableByCombatPower;
  };

  struct Skill {
    static bool ShowPlayerDamageNumber;
    static bool OpenSkillTest;
    static bool DisableEquipSkill;
    static bool DisableNormalSkill;
    static DEBUG_DAMAGE_TYPE IsAttackOne;
    static bool IsDamageOne;
  };

  struct UI {
    static bool UseOldMainUI;
  };

  struct Map {
    static bool IsSkipOpeningAnim;
    static bool OpenDebug;
    static std::int32_t StageId;
    static std::int32_t MapId;
    static std::int32_t Difficulty;
    static bool IsGuideLevel;
    static bool EnableMapWallDebug;
  };

  struct Sync {
    static bool IsReplay;
    static bool EnableSyncTest;
    static bool AutoReplayOnBattleEnd;
  };

  struct Pool {
    static bool DisablePool;
  };

  struct Net {
    static bool CheckPing;
  };

  struct Module {
    static bool EnableDebug;
    static bool EnableProfiler;
    static bool EnableFps;
  };
};

}  // namespace NkLibs

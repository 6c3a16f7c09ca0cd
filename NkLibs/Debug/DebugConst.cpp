#include "NkLibs/Debug/DebugConst.h"

namespace NkLibs {

std::atomic<EnumLogLevel> DebugConst::LogLevel = EnumLogLevel::Error;

bool DebugConst::Log::EnableByFramework = false;
bool DebugConst::Log::EnableByPool = false;
bool DebugConst::Log::EnableByAudio = false;
bool DebugConst::Log::EnableByDamage = false;
bool DebugConst::Log::EnableDropExp = false;
bool DebugConst::Log::EnableByAttribute = false;
bool DebugConst::Log::EnableBySkill = false;
bool DebugConst::Log::EnableByECS = false;
bool DebugConst::Log::EnableByAI = false;
bool DebugConst::Log::EnableByView = false;
bool DebugConst::Log::EnableByEntityEvent = false;
bool DebugConst::Log::EnableByLoader = false;
bool DebugConst::Log::EnableByMsg = false;
bool DebugConst::Log::EnableByNet = false;
bool DebugConst::Log::EnableByHeartBeat = false;
bool DebugConst::Log::EnableByEvent = false;
bool DebugConst::Log::EnableByUI = false;
bool DebugConst::Log::EnableByMap = false;
bool DebugConst::Log::EnableByPathFinder = false;
bool DebugConst::Log::EnableByChip = false;
bool DebugConst::Log::EnableBySDK = false;
bool DebugConst::Log::EnableProfiler = false;
bool DebugConst::Log::EnableSyncFrame = false;
bool DebugConst::Log::EnableByCombatPower = false;

bool DebugConst::Skill::ShowPlayerDamageNumber = false;
bool DebugConst::Skill::OpenSkillTest = false;
bool DebugConst::Skill::DisableEquipSkill = false;
bool DebugConst::Skill::DisableNormalSkill = false;
DEBUG_DAMAGE_TYPE DebugConst::Skill::IsAttackOne = DEBUG_DAMAGE_TYPE::正常;
bool DebugConst::Skill::IsDamageOne = false;

bool DebugConst::UI::UseOldMainUI = false;

bool DebugConst::Map::IsSkipOpeningAnim = false;
bool DebugConst::Map::OpenDebug = false;
std::int32_t DebugConst::Map::StageId = 0;
std::int32_t DebugConst::Map::MapId = 0;
std::int32_t DebugConst::Map::Difficulty = 1;
bool DebugConst::Map::IsGuideLevel = false;
bool DebugConst::Map::EnableMapWallDebug = false;

bool DebugConst::Sync::IsReplay = false;
bool DebugConst::Sync::EnableSyncTest = false;
bool DebugConst::Sync::AutoReplayOnBattleEnd = false;

bool DebugConst::Pool::DisablePool = false;

bool DebugConst::Net::CheckPing = false;

bool DebugConst::Module::EnableDebug = false;
bool DebugConst::Module::EnableProfiler = false;
bool DebugConst::Module::EnableFps = false;

}  // namespace NkLibs

#pragma once

#include "host/framework/FrameworkComponent.h"

// Components that have a place in the module registry, but that nothing calls into.
namespace NkHost {

class ConfigComponent final : public FrameworkComponent {};
class DataCenterComponent final : public FrameworkComponent {};
class DataNodeComponent final : public FrameworkComponent {};
class DataTableComponent final : public FrameworkComponent {};
class DebuggerComponent final : public FrameworkComponent {};
class FsmComponent final : public FrameworkComponent {};
class LogicComponent final : public FrameworkComponent {};

}  // namespace NkHost

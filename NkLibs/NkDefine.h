#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records that the kit declares for game logic and does not use itself.
namespace NkLibs {

class NkDefine {};

struct ServerInfo {
  std::string address;
  std::int32_t world_id = 0;
  std::string server_status;
  std::string server_name;
};

struct ServerList {
  std::int32_t last_world_id = 0;
  std::vector<ServerInfo> server_infos;
  std::string message;
};

}  // namespace NkLibs

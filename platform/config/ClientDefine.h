#pragma once

#include <string>
#include <string_view>

namespace NkPlatform {

/// Request templates for the game logic.
struct ClientDefine {
  static constexpr std::string_view C_POST_MID = "/?platform=";
  static constexpr std::string_view C_BANNER_MID = "?game_channel_id={0}&type_id={1}&language={2}";
  static constexpr std::string_view C_CMS_MID = "/cms?platform=";
  static constexpr std::string_view C_REQ_PARA = "?version={0}&type_id={1}&t={2}";
  static constexpr std::string_view C_DEV_REQ_PARA = "?version={0}&type_id={1}&platform={2}&t={3}";
  static constexpr std::string_view C_PCSDK_SERVER_URL =
      "https://zone-test.nk.example/zone/collect_res?version={0}&type_id={1}&t={2}";
  static constexpr std::string_view C_PCSDK_CMD_REQ_URL = "https://dev.nk.example/game_resource";

  static std::string C_DEV_CMS_REQ_URL;
};

}  // namespace NkPlatform

#include "platform/config/ClientDefine.h"

namespace NkPlatform {

std::string ClientDefine::C_DEV_CMS_REQ_URL = "https://dev.nk.example/game_resource?region=";

}  // namespace NkPlatform

/*
 * Gives the shared address and placement strings their built-in values, which stand until
 * something assigns over them; static initializers in other source files must not read them, as
 * the order of construction across files is unspecified.
 */
#include "NkLibs/NkConst.h"

namespace NkLibs {

std::string NkConst::CDN_URL = "https://cdn.nk.example/prod";
std::string NkConst::SERVER_URL = "wss://gate.nk.example";
std::string NkConst::SERVER_AUDIT_URL = "wss://gate-audit.nk.example";
std::string NkConst::SDK_ACCOUNT_BASE_URL = "https://account.nk.example/";
std::string NkConst::SDK_OTHER_BASE_URL = "https://user.nk.example/";
std::string NkConst::SDK_CS_BASE_URL = "https://support.nk.example/";
std::string NkConst::SDK_TRACKER = "https://tracker.nk.example/";
std::string NkConst::RECORD_URL = "https://record.nk.example/";
std::string NkConst::AD_ID = "d2c47e9b0a1f6385";
std::string NkConst::AUDIT_AD_ID = "e8b1d5f3a7c20694";

}  // namespace NkLibs

#include "platform/sdk/PellSDKPcUserInfo.h"

#include <optional>
#include <utility>

#include <openssl/evp.h>

#include "foundation/Bytes.h"
#include "foundation/Errors.h"
#include "host/engine/EngineLog.h"
#include "platform/sdk/JsonValue.h"
#include "platform/sdk/SdkText.h"

namespace Rv3::SDK::Define {
namespace {

std::optional<std::string> DecodeBase64(std::string_view text) {
  NkBase::Bytes bytes(text.size());
  const int size = EVP_DecodeBlock(bytes.data(), NkBase::AsBytes(text).data(), static_cast<int>(text.size()));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // which it decodes as zeros
  if (size <= padding) return std::nullopt;
  return std::string(bytes.begin(), bytes.begin() + (size - padding));
}

}  // namespace

void PellSDKPcUserInfo::SetAccessToken(std::string token) {
  mAccessToken = std::move(token);
  GenOpenId(mAccessToken);
}

void PellSDKPcUserInfo::GenOpenId(std::string_view token) {
  const std::size_t end = token.find_first_of("\\.");
  if (end == std::string_view::npos) return;

  const std::string head(token.substr(0, end));
  try {
    const JsonValue claims = JsonValue::ParseObject(DecodeBase64(head).value_or(head));
    mOpenId = Trim(claims.Required("openid").ToString(), "\"");
  } catch (const NkBase::FormatError& error) {
    NkHost::EngineLog::Error(std::string("openid解析错误") + error.what());
  }
}

}  // namespace Rv3::SDK::Define

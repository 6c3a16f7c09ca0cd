#include "host/framework/web/WebForm.h"

#include "foundation/Format.h"

namespace NkHost {
namespace {

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    escaped += plain ? std::string(1, c) : NkBase::Format("%{0:X2}", static_cast<std::uint8_t>(c));
  }
  return escaped;
}

}  // namespace

void WebForm::AddField(std::string_view name, std::string_view value) {
  if (!m_Data.empty()) m_Data += '&';
  m_Data += Escape(name) + '=' + Escape(value);
}

}  // namespace NkHost

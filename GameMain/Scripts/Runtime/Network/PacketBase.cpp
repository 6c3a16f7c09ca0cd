#include "GameMain/Scripts/Runtime/Network/PacketBase.h"

#include <cstring>

namespace NkGame {

void PacketBase::Clear() {
  m_CmdId = m_UniId = -1;
  // A plain fill of memory that is about to be freed would be optimised away.
  if (m_ProtoBody && !m_ProtoBody->empty()) explicit_bzero(m_ProtoBody->data(), m_ProtoBody->size());
  m_ProtoBody.reset();
}

}  // namespace NkGame

#include "host/framework/network/FrameReader.h"

#include <algorithm>

#include "foundation/Format.h"
#include "host/framework/network/NetworkError.h"

namespace NkHost {

FrameReader::FrameReader(INetworkChannelHelper& helper, std::size_t maxPacketLength,
                         NkBase::Action<std::shared_ptr<Packet>> onPacket,
                         NkBase::Action<std::any> onCustomError)
    : m_Helper(helper),
      m_MaxPacketLength(maxPacketLength),
      m_OnPacket(std::move(onPacket)),
      m_OnCustomError(std::move(onCustomError)) {
  if (helper.PacketHeaderLength() == 0) throw FrameworkError("A packet header cannot be empty.");
}

FrameReader::~FrameReader() { ReferencePool::Release(std::move(m_Header)); }

void FrameReader::Feed(NkBase::ByteView bytes) {
  while (m_Partial.size() + bytes.size() >= Wanted()) {
    const NkBase::ByteView piece = bytes.first(Wanted() - m_Partial.size());
    bytes = bytes.subspan(piece.size());
    if (m_Partial.empty()) {
      Read(piece);
    } else {
      m_Partial.insert(m_Partial.end(), piece.begin(), piece.end());
      Read(std::exchange(m_Partial, {}));
    }
  }
  m_Partial.insert(m_Partial.end(), bytes.begin(), bytes.end());
}

std::size_t FrameReader::Wanted() const {
  if (!m_Header) return m_Helper.PacketHeaderLength();
  return static_cast<std::size_t>(std::max(m_Header->PacketLength(), 0));
}

void FrameReader::Read(NkBase::ByteView piece) {
  const bool isBody = m_Header != nullptr;
  std::any customErrorData;
  try {
    if (!isBody) {
      m_Header = m_Helper.DeserializePacketHeader(piece, customErrorData);
    } else if (auto packet =
                   m_Helper.DeserializePacket(std::exchange(m_Header, {}), piece, customErrorData)) {
      m_OnPacket(packet);
    }
  } catch (const std::exception& error) {
    throw NetworkError(
        isBody ? NetworkErrorCode::DeserializePacketError : NetworkErrorCode::DeserializePacketHeaderError,
        NkBase::Describe(error));
  }
  if (customErrorData.has_value()) m_OnCustomError(customErrorData);
  if (!isBody) CheckHeader();
}

void FrameReader::CheckHeader() const {
  constexpr auto CODE = NetworkErrorCode::DeserializePacketHeaderError;
  if (!m_Header) throw NetworkError(CODE, "The packet header is invalid.");
  if (Wanted() > m_MaxPacketLength) {
    throw NetworkError(CODE, NkBase::Format("The packet header announces {0} bytes, and the limit is {1}.",
                                            Wanted(), m_MaxPacketLength));
  }
}

}  // namespace NkHost

#pragma once

#include "foundation/Delegate.h"
#include "host/framework/network/INetworkChannelHelper.h"

namespace NkHost {

/// Cuts a stream of bytes into frames and has a helper read them. Its memory grows with the bytes that have
/// come, never with the length that a header announces.
class FrameReader {
 public:
  FrameReader(INetworkChannelHelper& helper, std::size_t maxPacketLength,
              NkBase::Action<std::shared_ptr<Packet>> onPacket, NkBase::Action<std::any> onCustomError);
  FrameReader(const FrameReader&) = delete;
  FrameReader& operator=(const FrameReader&) = delete;
  ~FrameReader();

  /// Takes the next bytes, cut anywhere. Throws NetworkError at an invalid header or when the helper
  /// throws; the rest of the stream cannot be read then.
  void Feed(NkBase::ByteView bytes);

  bool IsMidFrame() const { return m_Header || !m_Partial.empty(); }

 private:
  std::size_t Wanted() const;
  void Read(NkBase::ByteView piece);
  void CheckHeader() const;

  INetworkChannelHelper& m_Helper;
  std::size_t m_MaxPacketLength;
  NkBase::Action<std::shared_ptr<Packet>> m_OnPacket;
  NkBase::Action<std::any> m_OnCustomError;
  std::shared_ptr<IPacketHeader> m_Header;  // present while its body is awaited
  NkBase::Bytes m_Partial;                  // the beginning of a header or body that was cut
};

}  // namespace NkHost

/*
 * Frames requests for the game-server channel and turns received frames back into packets.
 * Initialize reads the slot widths on which the offsets rest, and keeps the channel and the event
 * component for the later calls. An outgoing request goes through Serialize, which appends header
 * and body to the buffer and gives the packet back to the pool. Incoming bytes go through
 * DeserializePacketHeader first; its header is then handed to DeserializePacket, which returns a
 * packet and fires an event with a copy. The handlers of the network events only log, and only for
 * this helper's own channel.
 */
#include "GameMain/Scripts/Runtime/Network/NetworkChannelHelper.h"

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Network/CSNetPacket.h"
#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"
#include "GameMain/Scripts/Runtime/Network/PacketHeader.h"
#include "GameMain/Scripts/Runtime/Network/SCHeartBeatHandler.h"
#include "foundation/TypeName.h"
#include "host/framework/EventComponent.h"
#include "host/framework/Log.h"
#include "platform/settings/SettingsUtils.h"

namespace NkGame {

using namespace NkHost;
using NkPlatform::SettingsUtils;

namespace {

// A slot must hold the four bytes of its integer. It may be wider, as the value sits at its start
// and the offsets count the whole width.
constexpr int MIN_SLOT_WIDTH = sizeof(std::int32_t);
constexpr int MAX_SLOT_WIDTH = 1 << 20;  // keeps the offsets far from overflowing

int CheckedWidth(std::string_view setting, int width) {
  if (width >= MIN_SLOT_WIDTH && width <= MAX_SLOT_WIDTH) return width;
  throw FrameworkError(NkBase::Format("{0} is {1}, but a slot of the packet header takes {2} to {3} bytes.",
                                      setting, width, MIN_SLOT_WIDTH, MAX_SLOT_WIDTH));
}

}  // namespace

std::size_t NetworkChannelHelper::PacketHeaderLength() const {
  // The command id's slot comes last, so its end is the end of the header. With NetPacketLength 4,
  // NetOrderLength 8 and NetCmdIdLength 4, the unique id is at 4, the command id at 12, and the
  // header takes 16 bytes.
  const int length = CmdIdOffset() + _netCmdIdLength;
  return static_cast<std::size_t>(length);
}

void NetworkChannelHelper::Initialize(NetworkChannel& channel) {
  const auto& settings = SettingsUtils::FrameworkGlobalSettings();
  // The widths are checked first, so a bad setting throws before a handler is registered or an
  // event subscribed.
  _netPacketLength = CheckedWidth("NetPacketLength", settings.NetPacketLength());
  _netCmdIdLength = CheckedWidth("NetCmdIdLength", settings.NetCmdIdLength());
  _netOrderLength = CheckedWidth("NetOrderLength", settings.NetOrderLength());
  // Must be set before Register, which passes the handler to this channel.
  _netChannel = &channel;

  // Every packet class and every handler of the launcher is listed here.
  Register<SCHeartBeatHandler>();

  _events = GameModule::Event();
  _events->Subscribe<NetworkConnectedEventArgs>({this, &NetworkChannelHelper::OnNetConnected});
  _events->Subscribe<NetworkClosedEventArgs>({this, &NetworkChannelHelper::OnNetClosed});
  _events->Subscribe<NetworkMissHeartBeatEventArgs>({this, &NetworkChannelHelper::OnNetMissHeartBeat});
  _events->Subscribe<NetworkErrorEventArgs>({this, &NetworkChannelHelper::OnNetError});
}

void NetworkChannelHelper::Shutdown() {
  _netChannel = nullptr;
  // Null until Initialize has fetched the component, and again after Clear; then there is nothing
  // to unsubscribe.
  if (!_events) return;
  _events->Unsubscribe<NetworkConnectedEventArgs>({this, &NetworkChannelHelper::OnNetConnected});
  _events->Unsubscribe<NetworkClosedEventArgs>({this, &NetworkChannelHelper::OnNetClosed});
  _events->Unsubscribe<NetworkMissHeartBeatEventArgs>({this, &NetworkChannelHelper::OnNetMissHeartBeat});
  _events->Unsubscribe<NetworkErrorEventArgs>({this, &NetworkChannelHelper::OnNetError});
}

void NetworkChannelHelper::Clear() {
  // Has to run while _events is still set, or the subscriptions would stay behind with a pointer
  // to this helper.
  Shutdown();
  _s2cPacketTypes.clear();
  _events = nullptr;
}

void NetworkChannelHelper::RegisterPacketType(std::int32_t id, std::type_index type) {
  // try_emplace leaves an existing entry as it is, so after a clash `entry` holds the earlier type
  // and the warning can name both.
  const auto [entry, added] = _s2cPacketTypes.try_emplace(id, type);
  if (added) return;
  Log::Warning("Already exist packet type '{0}', check '{1}' or '{2}'?.", id,
               NkBase::ShortTypeName(entry->second), NkBase::ShortTypeName(type));
}

std::optional<std::type_index> NetworkChannelHelper::GetServerToClientPacketType(std::int32_t id) const {
  const auto entry = _s2cPacketTypes.find(id);
  return entry == _s2cPacketTypes.end() ? std::nullopt : std::optional(entry->second);
}

void NetworkChannelHelper::PrepareForConnecting() {
  const auto& settings = SettingsUtils::FrameworkGlobalSettings();
  // Needs the channel from Initialize. The sizes are read from the settings at each call and not
  // kept here.
  _netChannel->SetReceiveBufferSize(settings.ReceiveBufferSize());
  _netChannel->SetSendBufferSize(settings.SendBufferSize());
}

bool NetworkChannelHelper::Serialize(const std::shared_ptr<Packet>& packet, NkBase::Bytes& destination) {
  // The cast gives null for a null packet as well as for one of another class, so both end in the
  // same warning.
  const auto* request = dynamic_cast<const CSNetPacket*>(packet.get());
  if (!request) {
    Log::Warning("Packet is invalid");
    return false;
  }
  if (request->PacketType() != PacketType::C2S) {
    Log::Warning("Packet type is invalid");
    return false;
  }

  const NkBase::ByteView body = request->ProtoBody() ? *request->ProtoBody() : NkBase::ByteView();
  // The frame is appended: bytes already in the buffer stay, and the header takes the end of the
  // enlarged buffer. With three slots of 4 bytes and a body of 5, the buffer grows by 17 bytes and
  // the first slot says 5.
  destination.resize(destination.size() + PacketHeaderLength());
  const auto header = std::span(destination).last(PacketHeaderLength());
  ByteUtils::WriteToReverse(header, 0, static_cast<std::int32_t>(body.size()));
  ByteUtils::WriteToReverse(header, UniIdOffset(), request->UniId());
  ByteUtils::WriteToReverse(header, CmdIdOffset(), request->Id());
  // Inserting may move the buffer and leave `header` dangling, so the slots are written before
  // this.
  destination.insert(destination.end(), body.begin(), body.end());
  // `body` is a view of the packet's own bytes, so the packet is released only after they have
  // been copied. The returns with false above do not release it.
  ReferencePool::Release(packet);
  return true;
}

std::shared_ptr<IPacketHeader> NetworkChannelHelper::DeserializePacketHeader(NkBase::ByteView source,
                                                                             std::any& customErrorData) {
  customErrorData.reset();
  // The reads below need a whole header. A shorter source gives null, with no error data set.
  if (source.size() < PacketHeaderLength()) return nullptr;
  auto header = ReferencePool::Acquire<PacketHeader>();
  // The length is that of the body alone, as Serialize writes it; the header's own bytes are not
  // counted.
  header->SetPacketLength(ByteUtils::ReadToReverse(source, 0));
  header->SetUniId(ByteUtils::ReadToReverse(source, UniIdOffset()));
  header->SetCmdId(ByteUtils::ReadToReverse(source, CmdIdOffset()));
  Log::Info("PacketHeader size={0},UniId={1},cmdId={2}", header->PacketLength(), header->UniId(),
            header->CmdId());
  return header;
}

std::shared_ptr<Packet> NetworkChannelHelper::DeserializePacket(std::shared_ptr<IPacketHeader> header,
                                                                NkBase::ByteView source,
                                                                std::any& customErrorData) {
  customErrorData.reset();
  const auto* fields = dynamic_cast<const PacketHeader*>(header.get());
  if (!fields) {
    Log::Warning("PacketHeader is invalid");
    return nullptr;
  }

  auto packet = ReferencePool::Acquire<SCNetPacket>();
  // An invalid header does not stop the packet: it is still announced and returned, only without
  // these values.
  if (fields->IsValid()) {
    packet->SetCmdId(fields->CmdId());
    packet->SetUniId(fields->UniId());
    packet->SetProtoBody(NkBase::ToBytes(source));
  }
  // `fields` points into the header, so the header goes back to the pool only after its last use.
  ReferencePool::Release(std::move(header));

  // The channel may release its packet before the event has been handled.
  auto copy = std::make_shared<SCNetPacket>();
  copy->Copy(*packet);
  // The connection id is read now, because the channel may be on another connection by the time
  // the event is handled.
  _events->Fire(this,
                NetworkSuccessEventArgs::Create(std::move(copy), _netChannel, _netChannel->ConnectionId()));
  return packet;
}

bool NetworkChannelHelper::Serves(const Handle<NetworkChannel>& channel) const {
  // After Shutdown _netChannel is null. Without the first test, an event with a null channel would
  // then count as this helper's own.
  return channel && channel == _netChannel;
}

void NetworkChannelHelper::OnNetConnected(const NetworkConnectedEventArgs& event) const {
  if (Serves(event.channel)) Log::Info("网络连接成功......");
}

void NetworkChannelHelper::OnNetClosed(const NetworkClosedEventArgs& event) const {
  if (Serves(event.channel)) Log::Info("网络连接关闭......");
}

void NetworkChannelHelper::OnNetMissHeartBeat(const NetworkMissHeartBeatEventArgs& event) const {
  if (!Serves(event.channel)) return;
  Log::Warning("Network channel '{0}' miss heart beat '{1}' times.", event.channel->Name(), event.missCount);
}

void NetworkChannelHelper::OnNetError(const NetworkErrorEventArgs& event) const {
  if (!Serves(event.channel)) return;
  Log::Error("Network channel '{0}' error, error code is '{1}', error message is '{2}'.",
             event.channel->Name(), event.errorCode, event.errorMessage);
}

}  // namespace NkGame

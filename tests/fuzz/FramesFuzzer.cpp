#include <tuple>
#include <vector>

#include "GameMain/Scripts/Runtime/GameModule.h"
#include "GameMain/Scripts/Runtime/Network/NetworkChannelHelper.h"
#include "GameMain/Scripts/Runtime/Network/PacketHeader.h"
#include "host/framework/network/NetworkComponent.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {
namespace {

using namespace NkHost;
using NkBase::ByteView;

/// All that a reader made of a stream.
struct Reading {
  enum class End { BetweenFrames, MidFrame, Refused };

  std::vector<std::tuple<std::int32_t, std::int32_t, std::optional<NkBase::Bytes>>> packets;
  End end = End::Refused;

  bool operator==(const Reading&) const = default;
};

Reading Read(INetworkChannelHelper& helper, ByteView stream, std::size_t pieceSize) {
  Reading reading;
  const auto onPacket = [&](const std::shared_ptr<Packet>& packet) {
    const auto& received = dynamic_cast<const NkGame::SCNetPacket&>(*packet);
    // After an invalid header the ids are 0 in a new packet and -1 in a recycled one.
    const auto id = [&](std::int32_t value) { return received.ProtoBody() ? value : 0; };
    reading.packets.emplace_back(id(received.CmdId()), id(received.UniId()), received.ProtoBody());
    ReferencePool::Release(packet);
  };
  FrameReader reader(helper, NetworkComponent::DEFAULT_MAX_PACKET_LENGTH, onPacket, nullptr);
  try {
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
      reader.Feed(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
    }
    reading.end = reader.IsMidFrame() ? Reading::End::MidFrame : Reading::End::BetweenFrames;
  } catch (const NetworkError& error) {
    // What the helper throws arrives as a NetworkError too, and it has no reason to throw.
    Require(std::string_view(error.what()).starts_with("The packet header announces"), error.what());
  }
  return reading;
}

std::shared_ptr<INetworkChannelHelper> InitializedHelper() {
  auto helper = std::make_shared<NkGame::NetworkChannelHelper>();
  NkGame::GameModule::Network()->CreateNetworkChannel("Fuzz", helper);
  return helper;
}

}  // namespace

/// The input is a byte that says how to cut the stream, and then what the game server sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzGame game;
  static const auto helper = InitializedHelper();
  if (size == 0) return 0;

  const ByteView stream(data + 1, size - 1);
  Require(Read(*helper, stream, data[0] + 1) == Read(*helper, stream, size), "The cuts change what is read.");
  game.Step();  // handles the helper's events
  Require(ReferencePool::InUseCount(typeid(NkGame::PacketHeader)) == 0, "A header was not released.");
  return 0;
}

}  // namespace NkTest

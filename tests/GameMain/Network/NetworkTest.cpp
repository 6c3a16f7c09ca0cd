/*
 * Runs a network channel against a scripted peer on the local machine and checks the bytes,
 * events, log lines and request results. Open starts a game, creates the channel "game" and
 * records what comes back in three lists: connection events, packets given to the channel's
 * handler, and packets announced on the event bus. A test then connects, asks, has the peer write
 * frames, and steps the game until the lists or the awaited tasks show the outcome.
 */
#include <functional>
#include <thread>

#include "GameMain/Scripts/Runtime/Extension/Await/AwaitableExtensions.h"
#include "GameMain/Scripts/Runtime/Network/CSNetPacket.h"
#include "GameMain/Scripts/Runtime/Network/NetworkChannelHelper.h"
#include "GameMain/Scripts/Runtime/Network/NetworkSuccessEventArgs.h"
#include "GameMain/Scripts/Runtime/Network/PacketHeader.h"
#include "host/engine/Files.h"
#include "host/framework/BaseComponent.h"
#include "host/framework/EventComponent.h"
#include "host/framework/network/NetworkComponent.h"
#include "platform/settings/SettingsUtils.h"
#include "sample/messages/Game.pb.h"
#include "sample/services/GameServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/SilentNameServer.h"

namespace NkTest {
namespace {

using namespace NkGame;
using namespace NkHost;
using namespace NkSample::Messages;
using FrameworkExtensions::Await::AwaitableExtensions;
using NkBase::Bytes;
using NkBase::ByteView;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// From hexadecimal digits, between which there may be spaces.
Bytes Hex(std::string digits) {
  // The loop takes the digits in pairs from even positions, so a space left in would shift the
  // pairs after it.
  std::erase(digits, ' ');
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

Echo Saying(const std::string& text) {
  Echo echo;
  echo.set_text(text);
  return echo;
}

/// "command/unique id/body", with no more than the beginning of a long body.
std::string Show(const Packet& packet) {
  const auto& received = dynamic_cast<const SCNetPacket&>(packet);
  // A missing body is shown as "absent", while an empty one leaves nothing after the last slash.
  const auto& bytes = received.ProtoBody();
  const std::string body = bytes ? ByteUtils::ToHex(*bytes, 0, std::min<int>(bytes->size(), 16)) : "absent";
  return std::to_string(received.CmdId()) + "/" + std::to_string(received.UniId()) + "/" + body;
}

/// A game with a channel that is not yet connected, and a peer for it.
class NetworkTest : public GameTest {
 protected:
  void SetUp() override { Open(); }

  // Stands apart from SetUp so that NetworkWidthsTest can write its settings before the game
  // starts and the channel is made.
  void Open() {
    StartGame();
    AwaitableExtensions::SubscribeEvent();
    channel = GameModule::Network()->CreateNetworkChannel("game", helper);
    channel->SetDefaultHandler(
        [this](NetworkChannel&, const Packet& packet) { handled.push_back(Show(packet)); });

    EventComponent& bus = *GameModule::Event();
    bus.Subscribe<NetworkConnectedEventArgs>([this](const auto&) { events.emplace_back("Connected"); });
    bus.Subscribe<NetworkClosedEventArgs>([this](const auto&) { events.emplace_back("Closed"); });
    bus.Subscribe<NetworkErrorEventArgs>(
        [this](const auto& e) { events.push_back(NkBase::EnumName(e.errorCode)); });
    bus.Subscribe<NetworkSuccessEventArgs>([this](const auto& e) { announced.push_back(Show(*e.Packet())); });
    ClearLog();
  }

  void Connect() {
    // Without this, WaitFor would be content with the "Connected" of an earlier connection.
    events.clear();
    channel->Connect("127.0.0.1", peer.Port());
    peer.Accept();
    WaitFor("Connected");
  }

  // Searches the whole list, so an event already recorded ends the wait at once. A failed
  // assertion leaves this helper but not the test that called it.
  void WaitFor(const std::string& event) {
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(events, event) > 0; })) << event;
  }

  void WaitForPackets(std::size_t count) {
    ASSERT_TRUE(StepUntil([&] { return announced.size() >= count; }));
    // Two more steps let a surplus packet show up, which the exact comparisons after the call then
    // catch.
    Step(2);
  }

  // Sends on the component's current channel, which is "game" as long as that was made first. The
  // requests of a game are numbered from 1, so tests can foresee the unique id in a frame.
  static NkBase::Task<std::shared_ptr<Echo>> Ask(const std::string& text) {
    return AwaitableExtensions::SendAsync<Echo>(*GameModule::Network(), ECHO_TEXT, Saying(text));
  }

  /// How the request ended: "pending", "answered TEXT", or the code and message of its NetworkError.
  static std::string Failure(const NkBase::Task<std::shared_ptr<Echo>>& request) {
    if (!request.IsDone()) return "pending";
    try {
      return "answered " + request.Result()->text();
    } catch (const NetworkError& error) {
      return NkBase::EnumName(error.code) + ": " + error.what();
    }
  }

  ScriptedPeer peer;
  std::shared_ptr<NetworkChannelHelper> helper = std::make_shared<NetworkChannelHelper>();
  Handle<NetworkChannel> channel;
  std::vector<std::string> events, handled, announced;
};

// A frame is a header of three big-endian four-byte numbers (body length, unique id, command) and
// then the body. These take 15, 12 and 12 bytes, so they end at offsets 15, 27 and 39. The last
// gives the length FFFFFFFF, which is -1 when signed, and is read as a frame without a body.
const Bytes THREE_FRAMES =
    Hex("00000003 00000001 000003EA 0A0161"
        "00000000 00000002 000003E9"
        "FFFFFFFF 7FFFFFFF 00010002");
const std::vector<std::string> THREE_PACKETS = {"1002/1/0A0161", "1001/2/", "65538/2147483647/"};

TEST_F(NetworkTest, WritesTheFrameFormat) {
  Connect();
  Ask("hi").Forget();
  AwaitableExtensions::SendAsync<Heartbeat>(*GameModule::Network(), HEARTBEAT, Heartbeat()).Forget();
  Step();
  // The text "hi" serialises to 0A 02 68 69, so the first frame has 12 + 4 bytes. An empty
  // heartbeat adds 12 more, which makes 28. Ids 1 and 2 follow the order of sending.
  EXPECT_EQ(peer.Read(28), Hex("00000004 00000001 000003EA 0A026869  00000000 00000002 000003E8"));
  EXPECT_EQ(ReferencePool::InUseCount(typeid(CSNetPacket)), 0u);
  EXPECT_EQ(channel->ReceiveBufferSize(), 5'242'880);
}

TEST_F(NetworkTest, TheFrameReaderTakesFramesCutAnywhere) {
  const ByteView stream = THREE_FRAMES;
  // Tries all pairs of cuts in the 39 bytes, including equal ones and those at the ends, so empty
  // pieces are fed as well.
  for (std::size_t first = 0; first <= stream.size(); ++first) {
    for (std::size_t second = first; second <= stream.size(); ++second) {
      std::vector<std::string> packets;
      FrameReader reader(
          *helper, 3, [&](const auto& packet) { packets.push_back(Show(*packet)); }, nullptr);
      reader.Feed(stream.first(first));
      // The reader is between frames at the start and where a frame ends, and inside one
      // everywhere else.
      EXPECT_EQ(reader.IsMidFrame(), first != 0 && first != 15 && first != 27 && first != 39);
      reader.Feed(stream.subspan(first, second - first));
      reader.Feed(stream.subspan(second));
      ASSERT_EQ(packets, THREE_PACKETS) << "cut at " << first << " and " << second;
    }
  }
}

TEST_F(NetworkTest, ReceivesFramesRunTogetherAndByteByByte) {
  Connect();
  peer.Write(THREE_FRAMES);
  WaitForPackets(3);
  // Emptying both lists lets the second WaitForPackets count from zero again.
  EXPECT_EQ(std::exchange(handled, {}), THREE_PACKETS);
  EXPECT_EQ(std::exchange(announced, {}), THREE_PACKETS);
  EXPECT_THAT(Logged(), Contains("PacketHeader size=3,UniId=1,cmdId=1002"));

  for (const std::uint8_t& byte : THREE_FRAMES) {
    peer.Write({&byte, 1});
    std::this_thread::sleep_for(1ms);  // so that the bytes are read one by one
  }
  WaitForPackets(3);
  EXPECT_EQ(handled, THREE_PACKETS);
  EXPECT_EQ(announced, THREE_PACKETS);
  EXPECT_EQ(ReferencePool::InUseCount(typeid(SCNetPacket)), 0u);
}

TEST_F(NetworkTest, TheEventKeepsItsBodyWhenTheChannelReleasesThePacketFirst) {
  // Plays the part of a channel that gives the packet back to the pool as soon as it has it. The
  // body shown in the event must outlive that.
  const auto release = [](const std::shared_ptr<Packet>& packet) { ReferencePool::Release(packet); };
  FrameReader(*helper, 3, release, nullptr).Feed(THREE_FRAMES);
  Step();
  EXPECT_EQ(announced, THREE_PACKETS);
}

TEST_F(NetworkTest, EachReplyCompletesTheRequestOfItsUniqueId) {
  Connect();
  const auto first = Ask("a"), empty = Ask("b"), garbled = Ask("c"), unanswered = Ask("d"), last = Ask("e");
  // The five requests have the ids 1 to 5. In the third frame 0A05 promises five bytes of text
  // that do not follow, so request 3 fails to parse. The reply with command 0 leaves request 4
  // pending, and the second reply to 5 must not replace "E".
  peer.Write(
      Hex("00000003 00000005 000003EA 0A0145"
          "00000003 00000004 00000000 0A0144"  // not a command
          "00000002 00000003 000003EA 0A05"
          "00000000 00000063 000003EA"  // nobody's
          "00000000 00000002 000003EA"
          "00000000 00000005 000003EA"  // a second reply
          "00000003 00000001 000003EA 0A0141"));
  // The reply to request 1 was written last, so once it is here the frames before it have been
  // dealt with too.
  EXPECT_EQ(Await(first)->text(), "A");
  EXPECT_EQ(last.Result()->text(), "E");
  EXPECT_EQ(empty.Result()->text(), "");
  EXPECT_THROW(garbled.Result(), NkBase::FormatError);
  EXPECT_FALSE(unanswered.IsDone());
  EXPECT_THAT(announced, Contains(testing::EndsWith("/absent")));
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(NetworkTest, WhatCameWholeIsDeliveredBeforeTheConnectionEnds) {
  // The tail follows one whole frame. Three bytes are a header cut short. The length 04000000 (64
  // MiB) is accepted, but only one byte of that body comes, so the close falls within a frame. One
  // more, 04000001, is refused as soon as the header is read.
  const struct {
    std::string tail;
    std::vector<std::string> events;
  } cases[] = {
      {"", {"Connected", "Closed"}},
      {"000000", {"Connected", "ReceiveError", "Closed"}},
      {"04000000 00000001 00000001 AB", {"Connected", "ReceiveError", "Closed"}},
      {"04000001 00000001 00000001", {"Connected", "DeserializePacketHeaderError", "Closed"}},
  };
  for (const auto& [tail, expected] : cases) {
    Connect();
    const auto lost = Ask("lost");
    Step();
    // The request is 12 + 6 bytes. Reading it to the end matters, because closing a TCP socket
    // with unread input can reset the connection and lose the frame just written.
    EXPECT_EQ(peer.Read(18).size(), 18u);
    peer.Write(Hex("00000001 00000009 00000007 AB" + tail));
    peer.HangUp();
    WaitFor("Closed");
    EXPECT_EQ(events, expected) << tail;
    EXPECT_EQ(Failure(lost), "ReceiveError: Network channel 'game' closed before command 1002 was answered.");
    EXPECT_THAT(std::exchange(handled, {}), ElementsAre("7/9/AB")) << tail;
    EXPECT_FALSE(channel->Connected());
    EXPECT_EQ(ReferencePool::InUseCount(typeid(PacketHeader)), 0u);
  }
  EXPECT_THAT(Logged(), testing::IsSupersetOf({"网络连接成功......", "网络连接关闭......"}));
  // The case without a tail logs no error, so the first one comes from the header that was cut
  // after three bytes.
  EXPECT_EQ(
      LoggedErrors().front(),
      "Network channel 'game' error, error code is 'ReceiveError', error message is 'The peer closed in the "
      "middle of a frame.'.");
}

TEST_F(NetworkTest, FailuresToConnectAndToSendAreReportedAndFailTheRequests) {
  // The temporary peer is gone at the end of this statement, so nothing listens on its port any
  // more.
  const std::uint16_t deadPort = ScriptedPeer().Port();
  channel->Connect("127.0.0.1", deadPort);
  const auto queued = Ask("queued");
  WaitFor("ConnectError");
  const auto tooLate = Ask("too late");
  Step();
  // A connection that was never made reports no "Closed".
  EXPECT_THAT(events, ElementsAre("ConnectError", "SendError"));
  EXPECT_EQ(
      Failure(queued),
      "ConnectError: Network channel 'game' closed without connecting, so command 1002 was not answered.");
  EXPECT_EQ(Failure(tooLate),
            "SendError: Network channel 'game' is not connected, so command 1002 was not sent.");

  Connect();
  channel->Send(ReferencePool::Acquire<SCNetPacket>());
  const auto unanswered = Ask("");
  WaitFor("SerializeError");
  // The server packet fails to serialise and puts no bytes on the wire. The id is 3 because the
  // queued and the late request took 1 and 2, and an empty text makes an empty body.
  EXPECT_EQ(peer.Read(12), Hex("00000000 00000003 000003EA"));
  EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre("Packet is invalid"));

  Object::Destroy(channel);
  Step();
  EXPECT_EQ(Failure(unanswered),
            "ReceiveError: Network channel 'game' closed before command 1002 was answered.");
  ClearLog();
  EXPECT_EQ(Failure(Ask("nowhere")),
            "SendError: There is no current network channel to send command 1002 on.");
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("no current network channel")));
  EXPECT_EQ(ReferencePool::InUseCount(typeid(CSNetPacket)), 0u);

  struct NoSockets : NetworkChannelHelper {
    void PrepareForConnecting() override { throw FrameworkError("There are no sockets."); }
  };
  channel = GameModule::Network()->CreateNetworkChannel("refusing", std::make_shared<NoSockets>());
  EXPECT_THROW(channel->Connect("127.0.0.1", peer.Port()), FrameworkError);
  // The old channel is destroyed, so "refusing" is now the current one, and the exception has left
  // it unconnected.
  EXPECT_EQ(Failure(Ask("after a connect that threw")),
            "SendError: Network channel 'refusing' is not connected, so command 1002 was not sent.");
}

TEST_F(NetworkTest, ARequestEndsWithItsConnectionAndTheNextConnectionAnswersItsOwn) {
  Connect();
  const auto lost = Ask("lost");
  events.clear();
  // No step comes between closing and connecting, so the end of the old connection must still be
  // reported before the new one is up.
  channel->Close();
  channel->Connect("127.0.0.1", peer.Port());
  const auto answered = Ask("answered");
  peer.Accept();
  WaitFor("Connected");
  EXPECT_THAT(events, ElementsAre("Closed", "Connected"));
  EXPECT_EQ(Failure(lost), "ReceiveError: Network channel 'game' closed before command 1002 was answered.");
  // The peer sends the request back as its own reply, since both have the same layout: 12 bytes of
  // header and 10 for "answered".
  peer.Write(peer.Read(22));
  EXPECT_EQ(Await(answered)->text(), "answered");
}

TEST_F(NetworkTest, AReplyOnAnotherConnectionAnswersNothing) {
  Connect();
  ScriptedPeer otherPeer;
  const auto other =
      GameModule::Network()->CreateNetworkChannel("other", std::make_shared<NetworkChannelHelper>());
  events.clear();
  other->Connect("127.0.0.1", otherPeer.Port());
  otherPeer.Accept();
  WaitFor("Connected");

  const auto request = Ask("game");
  Step();
  const Bytes frame = peer.Read(18);
  Bytes forged = frame;
  // "fake" is as long as "game", so the header stays true and the reply differs from the right one
  // in its text and its connection only.
  std::ranges::copy(std::string_view("fake"), forged.end() - 4);
  otherPeer.Write(forged);
  WaitForPackets(1);
  EXPECT_EQ(Failure(request), "pending");
  EXPECT_THAT(
      Logged(LogChannel::Warning),
      ElementsAre("A reply on network channel 'other' names request 1 (command 1002), which went out on "
                  "network channel 'game', so it answers nothing."));

  peer.Write(frame);
  EXPECT_EQ(Await(request)->text(), "game");
}

TEST_F(NetworkTest, AConnectWithoutAnAnswerFailsAfterFifteenSeconds) {
  const SilentNameServer names;
  ScriptedPeer full;
  full.FillAcceptQueue();
  const struct {
    std::string host;
    std::uint16_t port;
  } cases[] = {{"game.example.net", 9}, {"127.0.0.1", full.Port()}};
  for (const auto& [host, port] : cases) {
    events.clear();
    channel->Connect(host, port);
    const auto request = Ask("unanswered");
    // However long this step is, it counts as MAX_COUNTED_DELTA, which the next line takes off
    // again. That makes 14.9 seconds, just short of the limit, and the 200 ms after the check
    // bring it to 15.1.
    Step(1, 10min);  // in the background, which counts as a short frame
    StepFor(14900ms - FrameClock::MAX_COUNTED_DELTA);
    EXPECT_THAT(events, IsEmpty()) << host;
    StepFor(200ms);
    EXPECT_THAT(events, ElementsAre("ConnectError")) << host;
    EXPECT_EQ(
        Failure(request),
        "ConnectError: Network channel 'game' closed without connecting, so command 1002 was not answered.");
  }
  EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("The connect had no answer in 15 seconds.")).Times(2));
}

TEST_F(NetworkTest, ClosingNeverWaitsForANameLookUp) {
  const SilentNameServer names;
  const std::function<void()> ends[] = {
      [&] { channel->Close(); },
      [&] { channel->Connect("127.0.0.1", peer.Port()); },
      [&] { Object::Destroy(channel); },
  };
  // The name server gives no answer, so the look-up of each round stays under way and the count
  // goes 1, 2, 3. Destroying the channel has to come last.
  for (int underWay = 1; const auto& end : ends) {
    channel->Connect("game.example.net", 9);
    const auto request = Ask("lost");
    ASSERT_TRUE(StepUntil([&] { return names.LookUpsUnderWay() == underWay; }));
    end();
    // An unchanged count shows that the call came back while the look-up was still going on.
    EXPECT_EQ(names.LookUpsUnderWay(), underWay++);
    Step();
    EXPECT_EQ(
        Failure(request),
        "ConnectError: Network channel 'game' closed without connecting, so command 1002 was not answered.");
  }
}

TEST_F(NetworkTest, AHeartbeatIsMissedWhenAWholeIntervalBroughtNoPacket) {
  channel->SetHeartBeatInterval(0);
  Connect();
  channel->SetHeartBeatInterval(10);
  // The first of these three intervals ends without a miss, the next two give misses 1 and 2. The
  // packets below start the count afresh, so of the two later intervals only the second, which
  // brought nothing, is a miss, and is number 1 again.
  Step(3, 10s);
  Step();
  // 3E8 is 1000, the heartbeat command, which does not reach the default handler. Command 7 comes
  // after it, so seeing 7 handled means that the heartbeat has arrived too.
  peer.Write(Hex("00000000 00000000 000003E8"));
  peer.Write(Hex("00000000 00000000 00000007"));
  ASSERT_TRUE(StepUntil([&] { return !handled.empty(); }, 0s));
  EXPECT_THAT(handled, ElementsAre("7/0/"));
  Step(2, 10s);
  Step();
  EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre("Network channel 'game' miss heart beat '1' times.",
                                                       "Network channel 'game' miss heart beat '2' times.",
                                                       "Network channel 'game' miss heart beat '1' times."));
}

TEST_F(NetworkTest, AHandlerMayDestroyItsChannel) {
  Connect();
  channel->SetDefaultHandler([&](NetworkChannel& sender, const Packet& packet) {
    // The packet must stay readable after its channel is destroyed, and the two frames behind it
    // must be released without being handled.
    Object::Destroy(&sender);
    handled.push_back(Show(packet));
  });
  peer.Write(THREE_FRAMES);
  WaitFor("Closed");
  EXPECT_THAT(handled, ElementsAre(THREE_PACKETS[0]));
  EXPECT_THAT(peer.Read(1), IsEmpty());
  EXPECT_EQ(ReferencePool::InUseCount(typeid(SCNetPacket)), 0u);
}

TEST_F(NetworkTest, AHelperLogsForItsOwnChannelOnly) {
  const auto other =
      GameModule::Network()->CreateNetworkChannel("chat", std::make_shared<NetworkChannelHelper>());
  EXPECT_EQ(GameModule::Network()->CurrentChannel(), channel);
  EXPECT_THROW(GameModule::Network()->CreateNetworkChannel("chat", helper), FrameworkError);
  // The channel is not connected, so the send fails. Were the helper of "game" to log it too,
  // there would be two lines.
  other->Send(ReferencePool::Acquire<CSNetPacket>());
  Step();
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("'chat'")));
}

TEST_F(NetworkTest, TalksToTheSampleServerAndClosesOrShutsDownWithRequestsPending) {
  const NkSample::GameServer server;
  channel->Connect("localhost", server.Port());
  LoginRequest login;
  login.set_user_id("ada");
  const auto welcome = AwaitableExtensions::SendAsync<LoginReply>(*GameModule::Network(), LOGIN, login);
  // These 3 MiB are compared with == inside EXPECT_TRUE, so a failure does not print both texts.
  const std::string large(3 << 20, 'x');
  EXPECT_TRUE(Await(Ask(large))->text() == large);
  EXPECT_EQ(welcome.Result()->greeting(), "Welcome, ada");

  // Each ends: with the reply that came before the close, or else with the close.
  std::vector<NkBase::Task<std::shared_ptr<Echo>>> pending;
  for (int i = 0; i < 2000; ++i) pending.push_back(Ask("in flight"));
  Step();
  // No step follows before the close, so this request cannot have been answered, unlike those
  // above.
  pending.push_back(Ask("unsent"));
  channel->Close();
  Step();
  for (const auto& request : pending) {
    EXPECT_THAT(Failure(request),
                testing::AnyOf("answered in flight", HasSubstr("closed before command 1002")));
  }
  EXPECT_THAT(Failure(pending.back()), HasSubstr("closed before command 1002"));

  // Shutdown destroys what still waits.
  channel->Connect("localhost", server.Port());
  const auto unsent = Ask("unsent");
  // Tears down the engine with no step in between, so the request is dropped without ending either
  // way.
  engine.reset();
  EXPECT_FALSE(unsent.IsDone());
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(NetworkTest, TheFrameworkMayShutDownWhileRepliesAreArriving) {
  const NkSample::GameServer server;
  channel->Connect(NkSample::GameServer::HOST, server.Port());
  const auto first = Ask("first");
  for (int i = 0; i < 2000; ++i) Ask("in flight").Forget();
  // Once the first reply is here, those to the other 2000 requests are on their way.
  Await(first);
  GameModule::Base()->Shutdown();
  Step();
  EXPECT_FALSE(channel);
  EXPECT_EQ(ReferencePool::InUseCount(typeid(SCNetPacket)), 0u);
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(NetworkTest, InvalidPacketsAreLogged) {
  const Echo echo = Saying("a");
  EXPECT_THROW(CSNetPacket::Create(1, nullptr), std::invalid_argument);
  // Command 0 is logged but still makes a packet, and that takes id 1. The null message before it
  // threw and used up no id.
  EXPECT_EQ(CSNetPacket::Create(0, &echo)->UniId(), 1);
  EXPECT_EQ(CSNetPacket::Create(1, &echo)->UniId(), 2);
  EXPECT_THROW(SCNetPacket().Deserialize<Echo>(), std::invalid_argument);
  std::any customErrorData;
  EXPECT_EQ(helper->DeserializePacket(nullptr, {}, customErrorData), nullptr);
  EXPECT_THAT(Logged(), ElementsAre("Msg is invalid", "CmdId is invalid", "ProtoBody is invalid",
                                    "PacketHeader is invalid"));
}

TEST_F(NetworkTest, OfTwoPacketClassesWithOneIdTheFirstCounts) {
  struct First : SCNetPacket {
    std::int32_t Id() const override { return 5; }
  };
  struct Second : First {};
  struct Helper : NetworkChannelHelper {
    Helper() {
      Register<First>();
      Register<Second>();
    }
  };
  EXPECT_EQ(Helper().GetServerToClientPacketType(5), typeid(First));
  EXPECT_THAT(Logged(), ElementsAre("Already exist packet type '5', check 'First' or 'Second'?."));
}

class NetworkWidthsTest : public NetworkTest {
 protected:
  void SetUp() override {}

  void OpenWith(const std::string& members) {
    const std::string settings = R"({"m_FrameworkGlobalSettings": {)" + members + "}}";
    ReplaceFile(UseOwnResources() / "Settings/LauncherSettings.json", NkBase::AsBytes(settings));
    Open();
  }
};

TEST_F(NetworkWidthsTest, AWiderSlotIsFilledUpWithZeros) {
  OpenWith(R"("m_NetPacketLength": 5, "m_NetOrderLength": 6, "m_NetCmdIdLength": 7)");
  Connect();
  const auto reply = Ask("a");
  Step();
  // The slots are 5, 6 and 7 bytes wide, so the header has 18 and the frame 21. A number fills the
  // first four bytes of its slot, and zeros the rest: the length 3 becomes 00 00 00 03 00.
  const Bytes frame = peer.Read(21);
  EXPECT_EQ(frame, Hex("0000000300 000000010000 000003EA000000 0A0161"));
  peer.Write(frame);
  EXPECT_EQ(Await(reply)->text(), "a");
}

TEST_F(NetworkWidthsTest, ASlotBelowFourBytesMakesNoChannel) {
  // The numbers in a header take four bytes, so a slot of two cannot hold one.
  EXPECT_THAT([&] { OpenWith(R"("m_NetOrderLength": 2)"); },
              testing::ThrowsMessage<FrameworkError>(HasSubstr("NetOrderLength is 2")));
  EXPECT_FALSE(GameModule::Network()->GetNetworkChannel("game"));
}

}  // namespace
}  // namespace NkTest

/*
 * Checks that the typed templates of the network interface hand the right message types to a
 * client and back. The test client sends each request's bytes back as the response, and turns
 * incoming bytes into a message for the registered handler. The client is reached through Core,
 * which is empty until one is set, and so is the event bus that passes received messages on to
 * listeners.
 */
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include "NkLibs/Core.h"
#include "NkLibs/Interface/INet.h"

namespace NkLibs {
namespace {

using google::protobuf::BytesValue;
using google::protobuf::StringValue;

/// Answers a request with its own bytes, and passes what it reads to the registered handler.
class EchoNet : public INet {
 public:
  void Init() override {}
  void Connect() override {}
  void Close() override {}
  void Reconnect(bool) override {}
  // Needs a handler from RegScMsg first, and ignores the message id.
  void ReadMsg(NkBase::ByteView body, std::uint16_t) override { m_Read(std::string(NkBase::AsText(body))); }
  void Update() override {}
  std::int64_t TimeOffset() const override { return 0; }
  std::int64_t TimeStamp() const override { return 0; }
  bool IsReady() const override { return true; }
  std::int64_t Ping() const override { return 0; }
  bool IsAuthValid() const override { return true; }
  void SetIsAuthValid(bool) override {}

 private:
  // Makes an empty message of the runtime type and fills it from the bytes. A parse error marks
  // the test as failed but does not stop it.
  static std::shared_ptr<Message> Parse(MessageType type, const std::string& bytes) {
    auto msg = type.create();
    EXPECT_TRUE(msg->ParseFromString(bytes));
    return msg;
  }

  Answer OnSendSyncFilled(MessageType request, Filler<Message> fill, MessageType response,
                          std::int32_t timeoutMs) override {
    // Creates the request from its type, lets the caller fill it, and then takes the same way as a
    // request that was ready-made.
    const auto req = request.create();
    fill(*req);
    return OnSendSync(*req, response, timeoutMs);
  }
  Answer OnSendSync(const Message& req, MessageType response, std::int32_t) override {
    const NkBase::TaskSource<std::shared_ptr<Message>> answer;
    // The task is complete before it is returned, so Result() has nothing to wait for.
    answer.SetResult(Parse(response, req.SerializeAsString()));
    return answer.GetTask();
  }
  void OnRegScMsg(MessageType type, std::int32_t, EmitCall handler) override {
    // Holds a single handler: a later registration replaces the earlier one.
    m_Read = [=](const std::string& bytes) { handler(*Parse(type, bytes)); };
  }

  NkBase::Action<std::string> m_Read;
};

TEST(INet, CarriesMessageTypesThroughToTheClientAndBack) {
  // Core keeps its client for the whole process, so this holds as long as no earlier test has set
  // one.
  EXPECT_EQ(Core::Net(), nullptr);
  Core::SetNet(std::make_shared<EchoNet>());
  INet& net = *Core::Net();

  StringValue hello;
  hello.set_value("hello");
  const auto fill = [&](StringValue& msg) { msg = hello; };
  // StringValue and BytesValue both carry one length-delimited field with number 1, so the
  // request's bytes parse as the response and the text survives.
  EXPECT_EQ((net.SendSync<StringValue, BytesValue>(hello, 100).Result()->value()), "hello");
  EXPECT_EQ((net.SendSync<StringValue, BytesValue>(fill, 100).Result()->value()), "hello");

  std::string heard;
  Core::NetEvent().AddListener([&](const StringValue& msg) { heard = msg.value(); });
  // The handler gets the base class, and Emit is told the type under which the listener above is
  // registered. ReadMsg then drives the whole chain: bytes, parsed message, handler, event bus,
  // `heard`.
  net.RegScMsg<StringValue>(1, [](const INet::Message& msg) { Core::NetEvent().Emit<StringValue>(msg); });
  net.ReadMsg(NkBase::AsBytes(hello.SerializeAsString()), 1);
  EXPECT_EQ(heard, "hello");

  // A client need not implement these.
  net.Send(hello);
  // The default implementation must drop the message without calling the filler.
  net.Send<StringValue>([](StringValue&) { ADD_FAILURE(); });
  net.RegCsMsg<StringValue>(1, 2);
  net.RegMsgPopup<StringValue>();
}

}  // namespace
}  // namespace NkLibs

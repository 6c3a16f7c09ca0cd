#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "foundation/Bytes.h"
#include "foundation/Delegate.h"
#include "foundation/Errors.h"
#include "foundation/Task.h"

namespace google::protobuf {
class MessageLite;
}

namespace NkLibs {

/// The network client that game logic supplies. The kit neither implements nor calls it.
///
/// Callers use the templates. Each forwards to a protected operation in which the message types are erased.
class INet {
 public:
  using Message = google::protobuf::MessageLite;
  using EmitCall = NkBase::Action<const Message&>;

  /// Fills in a message that the client has made.
  template <class T>
  using Filler = std::type_identity_t<NkBase::Action<T&>>;

  virtual ~INet() = default;

  virtual void Init() = 0;
  virtual void Connect() = 0;
  virtual void Close() = 0;
  virtual void Reconnect(bool isNow) = 0;

  template <class T>
  void Send(Filler<T> handler) {
    OnSendFilled(TypeOf<T>(), Erase<T>(std::move(handler)));
  }
  template <class T>
  void Send(const T& msg) {
    OnSend(msg);
  }

  /// The task yields the client's answer as a TRes; an answer of another type is an InvalidCastError.
  template <class TReq, class TRes>
  NkBase::Task<std::shared_ptr<TRes>> SendSync(Filler<TReq> req, std::int32_t timeoutMs) {
    return Narrow<TRes>(
        OnSendSyncFilled(TypeOf<TReq>(), Erase<TReq>(std::move(req)), TypeOf<TRes>(), timeoutMs));
  }
  template <class TReq, class TRes>
  NkBase::Task<std::shared_ptr<TRes>> SendSync(const TReq& req, std::int32_t timeoutMs) {
    return Narrow<TRes>(OnSendSync(req, TypeOf<TRes>(), timeoutMs));
  }

  virtual void ReadMsg(NkBase::ByteView body, std::uint16_t id) = 0;

  template <class T>
  void RegScMsg(std::int32_t id, EmitCall handler) {
    OnRegScMsg(TypeOf<T>(), id, std::move(handler));
  }
  template <class T>
  void RegCsMsg(std::int32_t csId, std::int32_t scId) {
    OnRegCsMsg(TypeOf<T>(), csId, scId);
  }
  template <class T>
  void RegMsgPopup() {
    OnRegMsgPopup(TypeOf<T>());
  }

  virtual void Update() = 0;

  virtual std::int64_t TimeOffset() const = 0;
  virtual std::int64_t TimeStamp() const = 0;
  virtual bool IsReady() const = 0;
  virtual std::int64_t Ping() const = 0;
  virtual bool IsAuthValid() const = 0;
  virtual void SetIsAuthValid(bool valid) = 0;

 protected:
  struct MessageType {
    std::type_index type;
    std::shared_ptr<Message> (*create)();
  };
  using Answer = NkBase::Task<std::shared_ptr<Message>>;

  /// Here and below, `fill` takes only a message that the type beside it has made.
  virtual void OnSendFilled(MessageType /*type*/, Filler<Message> /*fill*/) {}
  virtual void OnSend(const Message& /*msg*/) {}
  virtual Answer OnSendSyncFilled(MessageType request, Filler<Message> fill, MessageType response,
                                  std::int32_t timeoutMs) = 0;
  virtual Answer OnSendSync(const Message& req, MessageType response, std::int32_t timeoutMs) = 0;
  virtual void OnRegScMsg(MessageType type, std::int32_t id, EmitCall handler) = 0;
  virtual void OnRegCsMsg(MessageType /*type*/, std::int32_t /*csId*/, std::int32_t /*scId*/) {}
  virtual void OnRegMsgPopup(MessageType /*type*/) {}

 private:
  template <class T>
  static MessageType TypeOf() {
    return {typeid(T), []() -> std::shared_ptr<Message> { return std::make_shared<T>(); }};
  }

  template <class T>
  static Filler<Message> Erase(Filler<T> fill) {
    if (!fill) return nullptr;
    return [typed = std::move(fill)](Message& msg) { typed(static_cast<T&>(msg)); };
  }

  template <class T>
  static NkBase::Task<std::shared_ptr<T>> Narrow(Answer answer) {
    const std::shared_ptr<Message> msg = co_await answer;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(msg);
    if (msg && !typed) throw NkBase::InvalidCastError("The answer is a message of another type.");
    co_return typed;
  }
};

}  // namespace NkLibs

#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/Bytes.h"
#include "host/framework/ReferencePool.h"

namespace FrameworkExtensions::Await {

/// How an awaited web request ended. It is cleared once no awaited web request is pending, so read it before
/// waiting for anything else.
class WebResult final : public NkHost::IReference {
 public:
  static std::shared_ptr<WebResult> Create(std::optional<NkBase::Bytes> bytes, bool isError,
                                           std::string errorMessage, std::any userData) {
    auto result = NkHost::ReferencePool::Acquire<WebResult>();
    result->Init(std::move(bytes), isError, std::move(errorMessage), std::move(userData));
    return result;
  }

  WebResult& Init(std::optional<NkBase::Bytes> bytes, bool isError, std::string errorMessage,
                  std::any userData) {
    m_Bytes = std::move(bytes);
    m_IsError = isError;
    m_ErrorMessage = std::move(errorMessage);
    m_UserData = std::move(userData);
    return *this;
  }

  /// The reply's body. Absent after an error.
  const std::optional<NkBase::Bytes>& Bytes() const { return m_Bytes; }
  bool IsError() const { return m_IsError; }
  const std::string& ErrorMessage() const { return m_ErrorMessage; }
  const std::any& UserData() const { return m_UserData; }

  void Clear() override { Init(std::nullopt, false, {}, {}); }

 private:
  std::optional<NkBase::Bytes> m_Bytes;
  bool m_IsError = false;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

}  // namespace FrameworkExtensions::Await

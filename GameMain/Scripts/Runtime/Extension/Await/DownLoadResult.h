#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "host/framework/ReferencePool.h"

namespace FrameworkExtensions::Await {

/// How an awaited download ended. It is cleared once no awaited download is pending, so read it before
/// waiting for anything else.
class DownLoadResult final : public NkHost::IReference {
 public:
  static std::shared_ptr<DownLoadResult> Create(bool isError, std::string errorMessage, std::any userData) {
    auto result = NkHost::ReferencePool::Acquire<DownLoadResult>();
    result->m_IsError = isError;
    result->m_ErrorMessage = std::move(errorMessage);
    result->m_UserData = std::move(userData);
    return result;
  }

  bool IsError() const { return m_IsError; }
  const std::string& ErrorMessage() const { return m_ErrorMessage; }
  const std::any& UserData() const { return m_UserData; }

  void Clear() override {
    m_IsError = false;
    m_ErrorMessage.clear();
    m_UserData.reset();
  }

 private:
  bool m_IsError = false;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

}  // namespace FrameworkExtensions::Await

#pragma once

#include <any>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/Task.h"
#include "host/framework/ReferencePool.h"

namespace FrameworkExtensions::Await {

/// Travels as a request's user data, and carries the caller's own and the pending task to its completion.
template <class T>
class AwaitDataWrap final : public NkHost::IReference {
 public:
  using ResultSource = NkBase::TaskSource<std::shared_ptr<T>>;

  static std::shared_ptr<AwaitDataWrap> Create(std::any userData, ResultSource source) {
    auto wrap = NkHost::ReferencePool::Acquire<AwaitDataWrap>();
    wrap->m_UserData = std::move(userData);
    wrap->m_Source = std::move(source);
    return wrap;
  }

  const std::any& UserData() const { return m_UserData; }
  /// Absent once cleared.
  const std::optional<ResultSource>& Source() const { return m_Source; }

  void Clear() override {
    m_UserData.reset();
    m_Source.reset();
  }

 private:
  std::any m_UserData;
  std::optional<ResultSource> m_Source;
};

}  // namespace FrameworkExtensions::Await

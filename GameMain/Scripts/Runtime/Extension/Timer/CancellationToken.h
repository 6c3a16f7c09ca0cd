#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Delegate.h"
#include "foundation/Task.h"

namespace FrameworkExtensions {

/// A signal that calls its callbacks once. Copies stand for the same token. A token that has fired ignores
/// everything, and cancels no wait that begins later.
class CancellationToken {
 public:
  CancellationToken() = default;
  CancellationToken(const CancellationToken&) = default;  // no move: a token is never left without its state
  CancellationToken& operator=(const CancellationToken&) = default;

  /// A callback that is there already is not added again.
  void Add(NkBase::Action<> callback) const;
  void Remove(const NkBase::Action<>& callback) const;

  /// Fires the token, unless it has no callbacks: then it stays open. Each callback is called once, in the
  /// order they were added; an error that one raises is logged, and the others are still called.
  void Cancel() const;
  /// Fires the token after that many milliseconds. Does nothing, ever, when it has no callbacks now.
  void CancelAfter(std::int64_t afterTimeCancel) const;

 private:
  using Actions = std::optional<std::vector<NkBase::Action<>>>;  // absent once fired

  static NkBase::Task<> InvokeAfter(CancellationToken token, std::int64_t time);
  bool HasCallbacks() const;
  void Invoke() const;

  std::shared_ptr<Actions> m_Actions = std::make_shared<Actions>(std::in_place);
};

}  // namespace FrameworkExtensions

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/Errors.h"
#include "foundation/TaskState.h"

namespace NkBase {

template <class T>
class TaskSource;

namespace Detail {
template <class T>
class TaskPromise;
}

/// A result that comes later: that of a coroutine, or one that a TaskSource is given.
///
/// A coroutine starts at once and runs whether or not its task is kept. Completing a task resumes those that
/// await it on the spot, in the order they began to wait. Copies of a task stand for the same result. Tasks
/// belong to the main thread.
///
/// A coroutine outlives the call that started it, so it takes its parameters by value and is never a
/// capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
  using State = Detail::TaskStateOf<T>;

 public:
  using promise_type = Detail::TaskPromise<T>;

  bool IsDone() const { return m_State->done; }

  /// A copy of the result (one that cannot be copied is moved out), or throws the task's error.
  /// Throws InvalidOperationError when the task is not done.
  T Result() const {
    m_State->ThrowUnlessSucceeded();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *m_State->value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*m_State->value);
    }
  }

  /// Says that nobody will await this. An error goes to the handler of SetUnhandledTaskErrorHandler, as
  /// that of any task does whose last copy is dropped unread.
  void Forget() && { m_State.reset(); }

  /// Destroys the task's coroutine where it waits; the task then never completes. Does nothing to a
  /// coroutine that is running or done.
  void Abandon() const { Detail::TaskWaiter::Destroy(m_State->coroutine); }

  class Awaiter;
  Awaiter operator co_await() const { return Awaiter(*this); }

 private:
  friend promise_type;
  friend TaskSource<T>;

  explicit Task(std::shared_ptr<State> state) : m_State(std::move(state)) {}

  std::shared_ptr<State> m_State;
};

template <class T>
class Task<T>::Awaiter {
 public:
  explicit Awaiter(Task task) : m_Task(std::move(task)) {}

  bool await_ready() const { return m_Task.IsDone(); }
  void await_suspend(std::coroutine_handle<> coroutine) { m_Waiter.Wait(*m_Task.m_State, coroutine); }
  T await_resume() const { return m_Task.Result(); }

 private:
  Task m_Task;
  Detail::TaskWaiter m_Waiter;
};

/// The producing end of a task that no coroutine computes. Copies share the task. The first result or error
/// counts, and the setters say whether theirs was the first. The code they resume may destroy the source.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(m_State); }

  template <class... Value>
  bool SetResult(Value&&... value) const {
    if (m_State->done) return false;
    m_State->value.emplace(std::forward<Value>(value)...);
    return Complete();
  }

  /// Throws NullReferenceError for a null error, which would leave the task done with nothing to give.
  bool SetError(std::exception_ptr error) const {
    if (!error) throw NullReferenceError("There is no error to fail the task with.");
    if (m_State->done) return false;
    m_State->error = std::move(error);
    return Complete();
  }

  template <std::derived_from<std::exception> Error>
  bool SetError(Error error) const {
    return SetError(std::make_exception_ptr(std::move(error)));
  }

 private:
  bool Complete() const {
    const auto pinned = m_State;
    pinned->Complete();
    return true;
  }

  std::shared_ptr<Detail::TaskStateOf<T>> m_State = std::make_shared<Detail::TaskStateOf<T>>();
};

/// Where the errors of forgotten tasks go: standard error, until the engine installs its log.
void SetUnhandledTaskErrorHandler(void (*handler)(const std::exception_ptr&));

/// Destroys every coroutine that is still waiting, newest first. For shutdown.
inline void DestroyPendingTasks() { Detail::TaskWaiter::DestroyAll(); }

namespace Detail {

template <class T>
struct TaskReturn {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
};

template <>
struct TaskReturn<void> {
  void return_void() {}
  std::shared_ptr<TaskStateOf<void>> state = std::make_shared<TaskStateOf<void>>();
};

template <class T>
class TaskPromise : public TaskReturn<T> {
  using Coroutine = std::coroutine_handle<TaskPromise>;

  struct Finish : std::suspend_always {
    // The frame goes first, so the waiters find everything that it held released.
    void await_suspend(Coroutine coroutine) const noexcept {
      const auto finished = coroutine.promise().state;
      coroutine.destroy();
      finished->Complete();
    }
  };

 public:
  TaskPromise() { this->state->coroutine = Coroutine::from_promise(*this); }
  ~TaskPromise() { this->state->coroutine = nullptr; }

  Task<T> get_return_object() { return Task<T>(this->state); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finish final_suspend() const noexcept { return {}; }
  void unhandled_exception() { this->state->error = std::current_exception(); }
};

}  // namespace Detail
}  // namespace NkBase

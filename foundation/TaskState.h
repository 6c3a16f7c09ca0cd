#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <optional>
#include <type_traits>
#include <variant>

// What Task, TaskSource and a coroutine's frame share. Include "foundation/Task.h" instead.
namespace NkBase::Detail {

class TaskState;

/// A coroutine that waits for a task. It lives in that coroutine's frame and signs off when the frame is
/// destroyed, so a task never resumes a coroutine that is gone.
class TaskWaiter {
 public:
  TaskWaiter() = default;
  TaskWaiter(const TaskWaiter&) = delete;
  TaskWaiter& operator=(const TaskWaiter&) = delete;
  ~TaskWaiter() { SignOff(); }

  void Wait(TaskState& task, std::coroutine_handle<> coroutine);
  void Resume();

  /// Destroys the coroutine if it is waiting.
  static void Destroy(std::coroutine_handle<> coroutine);
  static void DestroyAll();

 private:
  void SignOff();

  TaskState* m_Task = nullptr;
  std::coroutine_handle<> m_Coroutine;
  std::list<TaskWaiter*>::iterator m_InTask, m_InProcess;
};

class TaskState {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  /// Reports an error that nobody asked for.
  ~TaskState();

  /// Marks the task done and resumes its waiters. The caller keeps the state alive meanwhile.
  void Complete();
  void ThrowUnlessSucceeded();

  bool done = false;
  std::exception_ptr error;
  std::coroutine_handle<> coroutine;  // the one that is producing the result, if any

 private:
  friend class TaskWaiter;

  bool m_ErrorSeen = false;
  std::list<TaskWaiter*> m_Waiters;
};

template <class T>
struct TaskStateOf : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace NkBase::Detail

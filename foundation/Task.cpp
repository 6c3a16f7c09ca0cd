#include "foundation/Task.h"

#include <cstdio>

#include "foundation/Errors.h"

namespace NkBase {
namespace {

void (*s_UnhandledErrorHandler)(const std::exception_ptr&) = nullptr;

/// Every waiting coroutine of the process. Never destroyed: a static's destructor may still complete a task.
std::list<Detail::TaskWaiter*>& AllWaiters() {
  static auto& waiters = *new std::list<Detail::TaskWaiter*>;
  return waiters;
}

}  // namespace

void SetUnhandledTaskErrorHandler(void (*handler)(const std::exception_ptr&)) {
  s_UnhandledErrorHandler = handler;
}

namespace Detail {

void TaskWaiter::Wait(TaskState& task, std::coroutine_handle<> coroutine) {
  m_InTask = task.m_Waiters.insert(task.m_Waiters.end(), this);
  m_InProcess = AllWaiters().insert(AllWaiters().end(), this);
  m_Task = &task;
  m_Coroutine = coroutine;
}

void TaskWaiter::Resume() {
  SignOff();
  m_Coroutine.resume();
}

void TaskWaiter::SignOff() {
  if (!m_Task) return;
  std::exchange(m_Task, nullptr)->m_Waiters.erase(m_InTask);
  AllWaiters().erase(m_InProcess);
}

void TaskWaiter::Destroy(std::coroutine_handle<> coroutine) {
  if (!coroutine) return;
  for (const TaskWaiter* waiter : AllWaiters()) {
    if (waiter->m_Coroutine == coroutine) return coroutine.destroy();
  }
}

void TaskWaiter::DestroyAll() {
  while (!AllWaiters().empty()) {
    TaskWaiter& newest = *AllWaiters().back();
    newest.SignOff();
    newest.m_Coroutine.destroy();
  }
}

TaskState::~TaskState() {
  if (!error || m_ErrorSeen) return;
  if (s_UnhandledErrorHandler) {
    s_UnhandledErrorHandler(error);
  } else {
    std::fprintf(stderr, "%s\n", Describe(error).c_str());
  }
}

void TaskState::Complete() {
  done = true;
  while (!m_Waiters.empty()) m_Waiters.front()->Resume();
}

void TaskState::ThrowUnlessSucceeded() {
  if (!done) throw InvalidOperationError("The task is not done yet.");
  m_ErrorSeen = true;
  if (error) std::rethrow_exception(error);
}

}  // namespace Detail
}  // namespace NkBase

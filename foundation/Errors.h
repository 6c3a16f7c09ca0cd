#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

// The errors for which the standard library has no type.
namespace NkBase {

/// A value is not of the type that it was asked for as.
struct InvalidCastError : std::logic_error {
  using logic_error::logic_error;
};

/// Something absent or destroyed was used.
struct NullReferenceError : std::logic_error {
  using logic_error::logic_error;
};

/// A key was added to a table that already has it.
struct DuplicateKeyError : std::logic_error {
  using logic_error::logic_error;
};

/// A collection was changed while it was being walked.
struct CollectionModifiedError : std::logic_error {
  using logic_error::logic_error;
};

/// The object's state does not allow the call.
struct InvalidOperationError : std::logic_error {
  using logic_error::logic_error;
};

/// The operation is not offered here.
struct NotSupportedError : std::logic_error {
  using logic_error::logic_error;
};

/// A text or a run of bytes does not have the form it should.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// For a run of calls that must each be made: keeps the first error that one raises, for the caller to raise
/// once the others have been made.
class FirstError {
 public:
  /// Makes the call, and answers whether it returned. What it raises is kept unless an error was before.
  template <class Call>
  bool Catch(Call&& call) {
    try {
      std::forward<Call>(call)();
      return true;
    } catch (...) {
      if (!m_Error) m_Error = std::current_exception();
      return false;
    }
  }

  /// Raises the kept error, if there is one.
  void Rethrow() const {
    if (m_Error) std::rethrow_exception(m_Error);
  }

 private:
  std::exception_ptr m_Error;
};

/// "Type: message", the form in which errors are logged.
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

}  // namespace NkBase

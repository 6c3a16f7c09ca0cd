#pragma once

#include <exception>
#include <stdexcept>
#include <string>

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

/// "Type: message", the form in which errors are logged.
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

}  // namespace NkBase

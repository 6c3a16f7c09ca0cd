#pragma once

#include <memory>
#include <string>

#include "foundation/EnumNames.h"
#include "foundation/Task.h"
#include "host/engine/AsyncOperation.h"

namespace NkHost {

BOOST_DEFINE_ENUM_CLASS(OperationStatus, Pending, Succeeded, Failed)

/// A piece of the package system's work. It ends on the main thread, never inside the call that began it,
/// and runs to its end whether or not anybody keeps it.
class PackageOperation : public AsyncOperation, public std::enable_shared_from_this<PackageOperation> {
 public:
  OperationStatus Status() const { return m_Status; }
  bool Succeeded() const { return m_Status == OperationStatus::Succeeded; }
  /// Which file failed, and why. Empty unless the operation has failed.
  const std::string& Error() const { return m_Error; }

  /// Completes when the operation has ended, whichever way. It never faults.
  NkBase::Task<> WhenDone();

 protected:
  friend class Package;

  /// Ends the operation as the task ends.
  NkBase::Task<> Follow(NkBase::Task<> work);

 private:
  OperationStatus m_Status = OperationStatus::Pending;
  std::string m_Error;
};

/// Asks which version of a package is the current one.
class VersionOperation final : public PackageOperation {
 public:
  /// Empty until the operation has succeeded.
  const std::string& PackageVersion() const { return m_PackageVersion; }

 private:
  friend class Package;

  std::string m_PackageVersion;
};

}  // namespace NkHost

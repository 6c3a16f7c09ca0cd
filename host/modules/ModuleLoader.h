#pragma once

#include <stdexcept>

#include "foundation/Bytes.h"
#include "foundation/EnumNames.h"
#include "host/modules/CodeAssembly.h"

namespace NkHost {

/// Bytes could not be loaded as a module.
struct ModuleError : std::runtime_error {
  using runtime_error::runtime_error;
};

BOOST_DEFINE_ENUM_CLASS(MetadataMode, Consistent, SuperSet)
BOOST_DEFINE_ENUM_CLASS(MetadataResult, Ok, BadImage, AlreadyLoaded)

/// The hot-update runtime. A code assembly is a native shared library; see NK_MODULE. Main thread only.
class ModuleLoader {
 public:
  /// Loads these very bytes, with no file that could change in between, and never unloads them. Loading runs
  /// their code, so verify them first. A module may be linked against one that was loaded earlier.
  /// Throws ModuleError.
  static const CodeAssembly& Load(NkBase::ByteView image);

  /// For a module that is linked into the app.
  static const CodeAssembly& Register(CodeAssembly assembly);

  /// Those linked and those loaded, oldest first.
  static AssemblyList Assemblies();

  /// Native code needs no supplementary metadata, so the bytes are only checked to be neither empty nor a
  /// repeat, and recorded.
  static MetadataResult LoadMetadata(NkBase::ByteView image, MetadataMode mode);
};

}  // namespace NkHost

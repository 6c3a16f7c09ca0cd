#include "host/modules/ModuleLoader.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <set>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include "foundation/Format.h"
#include "host/modules/ModuleExport.h"

namespace NkHost {
namespace {

using NkBase::ByteView;

constexpr const char* EXPORT_SYMBOL = "NkModule";

std::deque<CodeAssembly>& Registered() {
  static std::deque<CodeAssembly> assemblies;
  return assemblies;
}

[[noreturn]] void Refuse(std::string_view reason) {
  throw ModuleError(NkBase::Format("The module cannot be loaded: {0}.", reason));
}

void RequireRange(ByteView image, std::uint64_t offset, std::uint64_t size) {
  if (offset > image.size() || size > image.size() - offset) Refuse("it is cut short");
}

template <class T>
T ReadAt(ByteView image, std::uint64_t offset) {
  RequireRange(image, offset, sizeof(T));
  T value;
  std::memcpy(&value, image.data() + offset, sizeof value);
  return value;
}

/// The system's loader maps segments without looking at the file's size, and crashes on one that is not
/// there.
void RequireWholeLibrary(ByteView image) {
  if (!NkBase::AsText(image).starts_with(ELFMAG)) Refuse("it is not a shared library");
  const auto header = ReadAt<ElfW(Ehdr)>(image, 0);
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    const auto segment = ReadAt<ElfW(Phdr)>(image, header.e_phoff + i * sizeof(ElfW(Phdr)));
    RequireRange(image, segment.p_offset, segment.p_filesz);
  }
}

void WriteAndSeal(int file, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0) Refuse(std::strerror(errno));
    content = content.subspan(static_cast<std::size_t>(written));
  }
  if (fcntl(file, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW) != 0) Refuse(std::strerror(errno));
}

void* OpenLibrary(ByteView image) {
  const int file = memfd_create("module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (file < 0) Refuse(std::strerror(errno));
  try {
    WriteAndSeal(file, image);
    void* library = dlopen(("/proc/self/fd/" + std::to_string(file)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) Refuse(dlerror());
    // The descriptor stays open: under a path that it has seen, the system's loader gives the earlier
    // library.
    return library;
  } catch (...) {
    close(file);
    throw;
  }
}

/// dlsym also searches what the library is linked against, which may be another module.
const ModuleExport* FindOwnExport(void* library) {
  void* symbol = dlsym(library, EXPORT_SYMBOL);
  void *own = nullptr, *definer = nullptr;
  Dl_info unused;
  if (!symbol || dlinfo(library, RTLD_DI_LINKMAP, &own) != 0) return nullptr;
  if (!dladdr1(symbol, &unused, &definer, RTLD_DL_LINKMAP) || definer != own) return nullptr;
  return static_cast<const ModuleExport*>(symbol);
}

}  // namespace

const CodeAssembly& ModuleLoader::Load(ByteView image) {
  RequireWholeLibrary(image);
  const ModuleExport* exported = FindOwnExport(OpenLibrary(image));
  if (!exported) Refuse(NkBase::Format("it does not export {0}", EXPORT_SYMBOL));
  if (exported->interfaceVersion != MODULE_INTERFACE_VERSION) {
    Refuse(NkBase::Format("it was built for interface version {0}, and this app has {1}",
                          exported->interfaceVersion, MODULE_INTERFACE_VERSION));
  }
  return Register(exported->describe());
}

const CodeAssembly& ModuleLoader::Register(CodeAssembly assembly) {
  return Registered().emplace_back(std::move(assembly));
}

AssemblyList ModuleLoader::Assemblies() {
  AssemblyList assemblies;
  for (const CodeAssembly& assembly : Registered()) assemblies.push_back(&assembly);
  return assemblies;
}

MetadataResult ModuleLoader::LoadMetadata(ByteView image, MetadataMode /*mode*/) {
  static std::set<std::string> images;
  if (image.empty()) return MetadataResult::BadImage;
  return images.emplace(NkBase::AsText(image)).second ? MetadataResult::Ok : MetadataResult::AlreadyLoaded;
}

}  // namespace NkHost

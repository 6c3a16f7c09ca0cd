/*
 * Keeps a list of raycasters, newest first, and hands out copies that hold just the enabled ones.
 */
#include "host/engine/input/Raycaster.h"

namespace NkHost {
namespace {

std::vector<Handle<Raycaster>> s_NewestFirst;

}  // namespace

std::vector<Handle<Raycaster>> Raycaster::All() {
  std::vector<Handle<Raycaster>> all = s_NewestFirst;
  std::erase_if(all, [](const Handle<Raycaster>& raycaster) { return !raycaster || !raycaster->Enabled(); });
  return all;
}

void Raycaster::OnCreate() {
  // Empty handles are dropped here, so they do not pile up.
  std::erase(s_NewestFirst, nullptr);
  s_NewestFirst.emplace(s_NewestFirst.begin(), this);
}

}  // namespace NkHost

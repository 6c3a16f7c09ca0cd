#include "host/ui/UIPackage.h"

#include <utility>

namespace NkHost {
namespace {

std::string s_Branch;

}  // namespace

void UIPackage::SetBranch(std::string branch) { s_Branch = std::move(branch); }

const std::string& UIPackage::Branch() { return s_Branch; }

}  // namespace NkHost

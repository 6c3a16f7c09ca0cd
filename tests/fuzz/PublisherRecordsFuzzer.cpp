#include <stdexcept>

#include "foundation/Errors.h"
#include "platform/config/PellPlatInfoConfig.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/Fuzzer.h"

namespace NkTest {

/// The input is the kind of a record, a space and the record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzGame game;
  const auto [kind, record] = SplitName({data, size});
  NkPlatform::PellPlatInfoConfig config;
  try {
    if (kind == "CollectRes") config.SetCollectRes(record);
    if (kind == "GameRes") config.SetGameRes(record);
    if (kind == "GateInfo") config.SetGateInfo(record);
    if (kind == "VersionInfo") config.SetVersionInfo(record);
    if (kind == "ReqServerList") config.SetReqServerList(record);
  } catch (const NkBase::FormatError&) {
  } catch (const NkBase::InvalidCastError&) {
  } catch (const std::out_of_range& error) {
    // Not one of the standard library's own.
    Require(std::string_view(error.what()).starts_with("The gate "), error.what());
  }
  return 0;
}

}  // namespace NkTest

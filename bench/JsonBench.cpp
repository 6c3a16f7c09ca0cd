#include "bench/Ratio.h"
#include "platform/sdk/JsonValue.h"
#include "sample/services/LocalServices.h"

namespace NkBench {
namespace {

using Rv3::SDK::JsonValue;

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(JsonValue::ParseObject(text));
}

/// Names that share a long start cost a reader that compares each with every earlier one.
void LongNames(benchmark::State& state) { Read(state, NkSample::LocalServices::LongNamedObject()); }

/// The same texts as the elements of an array.
void LongTexts(benchmark::State& state) {
  const std::string names = NkSample::LocalServices::LongNamedObject();
  std::string texts = R"({"texts":[)";
  for (std::size_t at = 1, end; (end = names.find(":0", at)) != std::string::npos; at = end + 2) {
    texts.append(names, at, end - at);
  }
  Read(state, texts + "]}");
}

const Registration JSON_NAMES({"json-names", 2.0, LongNames, LongTexts});

}  // namespace
}  // namespace NkBench

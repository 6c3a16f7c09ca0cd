#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Bytes.h"
#include "host/engine/Object.h"

namespace NkGame::Data {

/// One language's tips, for the game logic. It carries no data.
struct LabelContent {};

struct TipsLanguage {
  /// The name of a system language, such as "English".
  std::string language;
  std::shared_ptr<const LabelContent> content = std::make_shared<LabelContent>();
};

/// The launch tips asset: `{"tips": [{"language": "English", "content": {}}]}`.
class LaunchTipsSettings final : public NkHost::Object {
 public:
  LaunchTipsSettings(std::string name, std::vector<TipsLanguage> entries)
      : Object(std::move(name)), tips(std::move(entries)) {}

  /// Throws FormatError.
  static NkHost::Handle<LaunchTipsSettings> Decode(const std::string& name, NkBase::ByteView file);

  /// The content of the first entry for that language, else of the first entry. Throws FrameworkError when
  /// there are no entries.
  std::shared_ptr<const LabelContent> GetCurLanguageTips(std::string_view curLanguage) const;

  std::vector<TipsLanguage> tips;
};

}  // namespace NkGame::Data

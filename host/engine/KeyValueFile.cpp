/*
 * Reads a flat JSON object of strings into a sorted map once, at construction, and answers lookups
 * from memory. Changes stay in that map until Save writes it back as a whole. A std::exception
 * leaves neither the constructor nor Save: a failed load leaves the map empty.
 */
#include "host/engine/KeyValueFile.h"

#include <nlohmann/json.hpp>

#include "foundation/Format.h"
#include "host/engine/EngineLog.h"
#include "host/engine/Files.h"

namespace NkHost {

KeyValueFile::KeyValueFile(std::filesystem::path path) : m_Path(std::move(path)) {
  const char* trouble = "missing";
  try {
    if (const auto text = ReadTextFile(m_Path)) {
      // One value that is not a string, such as {"volume": 3}, makes get throw, so no entry of the
      // file is kept.
      m_Entries = nlohmann::json::parse(*text).get<decltype(m_Entries)>();
      return;
    }
  } catch (const std::exception&) {
    trouble = "damaged";
  }
  EngineLog::Warning(NkBase::Format("'{0}' is {1}, so the defaults apply.", m_Path.string(), trouble));
}

std::optional<std::string> KeyValueFile::Find(std::string_view key) const {
  const auto entry = m_Entries.find(key);
  return entry == m_Entries.end() ? std::nullopt : std::optional(entry->second);
}

bool KeyValueFile::Save() const {
  try {
    // Replaced rather than refused, so that one text cut in the middle of a character blocks no other.
    const std::string text =
        nlohmann::json(m_Entries).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    ReplaceFile(m_Path, NkBase::AsBytes(text));
    return true;
  } catch (const std::exception& error) {
    EngineLog::Error(NkBase::Format("Cannot save '{0}': {1}", m_Path.string(), error.what()));
    return false;
  }
}

}  // namespace NkHost

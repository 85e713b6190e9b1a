/*
 * Implements the preference file's cached reads and one-key writes. Every read goes through
 * Values, which loads the whole file into an IniValues only when nothing is cached or the name now
 * resolves to another path. Every write drops that cache and then edits the file on disk through
 * an IniFile, so the next read sees the written value.
 */
#include "engine/files/preference_file.h"

#include "platform/core/paths.h"

#include <string>

namespace engine {

PreferenceFile::PreferenceFile(const platform::PathResolver& paths) : m_paths(paths) {}

std::filesystem::path PreferenceFile::Path() const {
    return m_paths.Resolve(kRelativeName);
}

const platform::IniValues& PreferenceFile::Values() const {
    std::filesystem::path path = Path();
    if (!m_values || path != m_valuesPath) {
        m_values.emplace(path);
        m_valuesPath = std::move(path);
    }
    return *m_values;
}

std::string PreferenceFile::ReadString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
    return Values().ReadString(section, key, defaultValue);
}

int PreferenceFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    return Values().ReadInteger(section, key, defaultValue);
}

bool PreferenceFile::ValueExists(std::string_view section, std::string_view key) const {
    return Values().ValueExists(section, key);
}

bool PreferenceFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Dropped before the write, even one that fails, so the next read loads the file as it now is
    // on disk.
    m_values.reset();
    platform::IniFile ini(Path());
    if (ini.WriteString(section, key, value)) return true;
    m_paths.WriteFailed(ini.Path(), ini.Error());
    return false;
}

bool PreferenceFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    // Stored as decimal text, for example 42 becomes "42".
    return WriteString(section, key, std::to_string(value));
}

}  // namespace engine

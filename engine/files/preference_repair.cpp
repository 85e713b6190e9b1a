/*
 * Detects a damaged preference file and keeps a copy of its bytes before IniFile rewrites it
 * without the damage. KeepCopy picks the copy's name, ReadFile and WriteFileAtomically move the
 * bytes, and RemoveDamage runs only once a copy exists. The message for the player is built up
 * step by step from the fixed texts: it names the file, then the copy or why none was made, then
 * any failure of the rewrite.
 */
#include "engine/files/preference_repair.h"

#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/system_utils.h"
#include "engine/base/text_utils.h"
#include "engine/model/settings_block.h"
#include "engine/ports/services.h"
#include "platform/core/ini_file.h"
#include "platform/core/paths.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDamagedSuffix = ".damaged";
// Copies of earlier damage are never replaced; past this many the copy is given up.
constexpr int kMostCopies = 99;

constexpr std::string_view kDamagedText = "The preference file is damaged:";
constexpr std::string_view kKeptText = "Every setting that could still be read is kept.";
constexpr std::string_view kCopyText = "The damaged file is kept as:";
constexpr std::string_view kNotRewrittenText = "The repaired file could not be written";
constexpr std::string_view kNoCopyText = "The damaged file could not be kept under another name";
constexpr std::string_view kReadAsItIsText = "so it is used as it is: every setting that can still be read is read.";
constexpr std::string_view kNoFreeName = "every name for a copy is taken";

bool Exists(const fs::path& path) {
    std::error_code ec;
    // Uses symlink_status, so a link counts as taken even when its target is gone; a name whose
    // status cannot be read counts as free.
    return fs::exists(fs::symlink_status(path, ec));
}

// A copy of the file's bytes under the first free name; empty, with why, when none was made.
fs::path KeepCopy(const fs::path& file, const std::string& content, std::string& why) {
    for (int number = 1; number <= kMostCopies; ++number) {
        fs::path copy = file;
        copy += std::string(kDamagedSuffix) + (number == 1 ? "" : std::to_string(number));
        if (Exists(copy)) continue;
        // Only the first free name is tried: a failed write returns empty, with why set by
        // WriteFileAtomically, instead of moving on to the next number.
        if (platform::WriteFileAtomically(copy, content, why)) return copy;
        return {};
    }
    why = kNoFreeName;
    return {};
}

}  // namespace

fs::path RepairPreferenceFile(const Services& services) {
    const fs::path file = services.paths->Resolve(kPreferenceFileName);
    if (!platform::IniValues(file).Damaged()) return {};
    std::string text = std::string(kDamagedText) + std::string(kLineBreak) + file.string() + std::string(kLineBreak);
    std::string content;
    std::string why;
    fs::path copy;
    // A file that cannot be read gets no copy; why then holds ReadFile's reason, and the rewrite
    // is skipped.
    if (platform::ReadFile(file, content, why)) copy = KeepCopy(file, content, why);
    if (copy.empty()) {
        text += std::string(kNoCopyText) + " (" + why + "), " + std::string(kReadAsItIsText);
    } else {
        text += std::string(kKeptText) + std::string(kLineBreak) + std::string(kCopyText) + std::string(kLineBreak) +
                copy.string();
        platform::IniFile ini(file);
        if (!ini.RemoveDamage())
            text += std::string(kLineBreak) + std::string(kNotRewrittenText) + " (" + ini.Error() + ").";
    }
    // Without a message service the repair still happens, only without telling the player.
    if (services.messages != nullptr) ShowInfo(*services.messages, text);
    return copy;
}

}  // namespace engine

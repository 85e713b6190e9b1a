/*
 * Engine-side helpers that mostly forward to platform ports the caller passes in (clock, messages,
 * shell), plus a temporary-file wrapper, a folder check and a colour count. None of them keep
 * state, so they can be called in any order and from any part of the engine that holds the ports.
 */
#include "engine/base/system_utils.h"

#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/core/paths.h"
#include "platform/core/shell_open.h"

namespace engine {

namespace {
constexpr int kTrueColourBits = 24;
}

void DelayProcessing(platform::IClock& clock, std::uint32_t milliseconds) { clock.DelayProcessing(milliseconds); }

void Delay(platform::IClock& clock, std::uint32_t milliseconds) { clock.Delay(milliseconds); }

void ShowInfo(platform::IMessages& messages, const std::string& text) { messages.ShowInfo(text); }

void SystemBeep(platform::IMessages& messages, unsigned beepType) { messages.Beep(beepType); }

// The reason text is dropped here, so callers of this form learn only whether a name was made.
bool MakeTempFileName(const std::filesystem::path& folder, std::string_view prefix, std::filesystem::path& name) {
    std::string why;
    return MakeTempFileName(folder, prefix, name, why);
}

bool MakeTempFileName(const std::filesystem::path& folder, std::string_view prefix, std::filesystem::path& name,
                      std::string& why) {
    // Failure is read from the result alone: the platform call gives an empty path when it fails,
    // so the name is empty and false is returned.
    name = platform::MakeTempFileName(folder, prefix, why);
    return !name.empty();
}

bool DirExists(const std::filesystem::path& folder) {
    // Checked without changing the current folder, which is process-wide state.
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder give false instead of throwing,
    // and an empty path is false before the file system is asked.
    return !folder.empty() && std::filesystem::is_directory(folder, error);
}

std::string WindowsDir() { return {}; }

int RunShell(platform::IShellOpen& shell, const std::string& file, const std::string& parameters,
             const std::string& folder, int showMode, const BusyCursor& busyCursor) {
    // The busy cursor is optional: an empty function skips both the busy and the clear call.
    if (busyCursor) busyCursor(true);
    const int result = shell.Open(file, parameters, folder, showMode);
    if (busyCursor) busyCursor(false);
    return result;
}

// Example: 8 bits and 1 plane give 1 << 8 = 256; 4 bits and 2 planes give 16 then 256; 24 bits and
// 2 planes pass 999,999,999 after the second shift and give kManyColours. Zero planes leave the
// loop unrun and give 1.
int NumColors(int bitsPerPixel, int planes) {
    if (bitsPerPixel > kTrueColourBits) return kManyColours;
    if (bitsPerPixel < 0 || planes < 0) return 1;
    // Several planes of deep colour would overflow; they count as "many".
    long long colours = 1;
    for (int plane = 0; plane < planes; ++plane) {
        // Each shift is at most 24 bits on a value still at or below kManyColours (under 2^30), so
        // it stays under 2^54 and fits in long long before the check.
        colours <<= bitsPerPixel;
        if (colours > kManyColours) return kManyColours;
    }
    return static_cast<int>(colours);
}

}  // namespace engine

/*
 * Installs a write-failure handler on the path resolver. The handler shows the player one message
 * naming the file and the reason, then ignores every later failure. The flag lives in a
 * shared_ptr, so every copy of the lambda sees the same state.
 */
#include "engine/files/write_failure_notice.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/system_utils.h"
#include "engine/base/text_utils.h"
#include "platform/core/paths.h"

namespace engine {

namespace {

constexpr std::string_view kNotSavedText = "Your settings could not be saved to";
constexpr std::string_view kGoesOnText = "The program goes on, but the changes made in this run will not be kept.";

}  // namespace

void InstallWriteFailureNotice(platform::PathResolver& paths, platform::IMessages& messages) {
    auto told = std::make_shared<bool>(false);
    // messages is captured by reference, so it must outlive the handler held by the resolver.
    paths.SetWriteFailureHandler([&messages, told](const std::filesystem::path& file, const std::string& why) {
        if (*told) return;
        // Marked first: a write while the box is up must not open another.
        *told = true;
        const std::string lineBreak(kLineBreak);
        ShowInfo(messages, std::string(kNotSavedText) + lineBreak + file.string() + lineBreak + why + "." +
                               lineBreak + std::string(kGoesOnText));
    });
}

}  // namespace engine

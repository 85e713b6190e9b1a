#pragma once

namespace platform {
class IMessages;
class PathResolver;
}  // namespace platform

namespace engine {

// A write into the Data folder that fails (a read-only folder, a full disk) loses the
// player's game, options and names. From now on the player hears of the first failed write
// of the path resolver, with the file and why, and the program goes on; the writes after
// it, which fail for the same reason, pass in silence.
void InstallWriteFailureNotice(platform::PathResolver& paths, platform::IMessages& messages);

}  // namespace engine

#pragma once

#include <filesystem>

namespace engine {

struct Services;

// When the preference file is damaged (binary junk, a NUL), the player is told; the
// damaged file is first kept beside it under a name of its own ("CFG.DAT.damaged", then
// "CFG.DAT.damaged2" ...) and only then rewritten with every section and key that can still
// be read, so the writes that follow find them instead of adding sections of their own.
// When no copy can be kept, the file is left as it is and read as well as it can be.
// Returns the copy kept; empty when the file was sound or no copy could be made.
std::filesystem::path RepairPreferenceFile(const Services& services);

}  // namespace engine

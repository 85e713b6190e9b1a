/*
 * The start-up loader's standalone steps. They open the card library, or report the failure and
 * end the process. They also set up the main window's menu items, buttons and title, clear the
 * flags and lift state a new run must not inherit, and point help at the start-up window. Finally
 * they supply the low-colour advice and drop a stored current game that the game list no longer
 * holds. The functions share no state; the caller decides their order.
 */
#include "engine/startup/startup_steps.h"

#include <array>

#include "engine/base/decimal_text.h"
#include "engine/state/game.h"
#include "engine/ports/help_viewer.h"
#include "engine/files/media.h"
#include "engine/model/preference_fields.h"
#include "engine/model/registers.h"
#include "engine/files/required_files.h"
#include "engine/session/rules_help.h"
#include "engine/ports/services.h"
#include "engine/model/settings_block.h"
#include "engine/ports/startup_shell.h"
#include "engine/ports/table_globals.h"
#include "engine/model/table_object.h"
#include "engine/base/text_utils.h"
#include "engine/ports/window_items.h"
#include "platform/core/messages.h"
#include "platform/core/paths.h"
#include "platform/core/process.h"
#include "platform/core/resource_library.h"

namespace engine {

namespace {

constexpr std::string_view kErrorTitle = "Error";
// Written zero-padded into the settings' game field to mean that no game is current.
constexpr int kNoGame = -1;

// Menu items whose captions hold text macros; their expanded captions replace the stored ones at
// start-up.
constexpr std::array<std::string_view, 6> kMacroCaptionItems = {
    "mnuAbout", "mnuUpdate", "mnuProductNews", "mnuQuendrixHomePage", "mnuQuendrixontheWeb", "mnuSeeChampions",
};
constexpr std::array<std::string_view, 2> kSnapshotCommands = {"mnuSnapshotPosition", "mnuUndoToSnapshot"};
constexpr std::array<std::string_view, 5> kHiddenButtons = {"tbRestart", "tbRestart1", "tbSave1", "tbStat", "tbStat1"};

// Flags that no run carries over into the next start.
constexpr std::array<int, 6> kClearedFlags = {
    flag::kHoldAndExit, flag::kSecondClickPending, flag::kGameInProgress,
    flag::kGameWon,     flag::kUnusedMark,         flag::kWinAnimationRunning,
};

// The error box comes first and the termination request second. Each happens only when its port is
// present, so with no message port the process still ends without telling the player.
void Stop(const Services& services, const std::string& text) {
    if (services.messages != nullptr) services.messages->ShowError(std::string(kErrorTitle), text);
    if (services.process != nullptr) services.process->Terminate(kMissingFileExitCode);
}

}  // namespace

bool OpenCardLibrary(const Services& services, Media& media) {
    const std::filesystem::path path = services.paths->Resolve(kCardLibraryFile);
    // A null resource port counts as a failed open and takes the same error path.
    if (services.resources == nullptr || !services.resources->Open(path)) {
        // The path as it is: on a case-sensitive file system a lower-cased one names a file
        // that is not there.
        std::string text = std::string(kCannotLoadLibrary) + path.string();
        // The library's own explanation follows on a new line, but only when it gives one;
        // otherwise the text is just the message and the path.
        if (services.resources != nullptr && !services.resources->Problem().empty())
            text += std::string(kLineBreak) + services.resources->Problem();
        Stop(services, text);
        return false;
    }
    // The media gets the library only after a successful open, so a failed start never leaves it
    // holding an unopened one.
    media.SetCardLibraryHandle(services.resources);
    return true;
}

void PrepareMainWindow(const Services& services) {
    if (IWindowItems* items = services.windowItems) {
        for (const std::string_view item : kMacroCaptionItems)
            items->SetItemCaption(item, ExpandMacros(items->ItemCaption(item)));
        for (const std::string_view item : kSnapshotCommands) items->SetItemEnabled(item, false);
    }
    if (services.startupShell != nullptr) services.startupShell->SetApplicationTitle(kProductName);
    if (IWindowItems* items = services.windowItems) {
        for (const std::string_view button : kHiddenButtons) items->SetItemVisible(button, false);
    }
    if (services.startupShell != nullptr) services.startupShell->HideUnofferedCommands();
}

void ResetRunState(Game& game) {
    // Each listed flag is set to 0; the start-up pending flag is then set on its own, so it ends
    // as 1 whatever the last run left.
    for (const int index : kClearedFlags) game.registers.SetFlag(index, 0);
    game.mainGame.LiftedCard = 0;
    game.mainGame.LiftedTopCard = 0;
    game.lift = LiftState{};
    // Drag state lives in the table globals port and is cleared only when that port exists.
    if (game.services.tableGlobals != nullptr) game.services.tableGlobals->ClearDragState();
    game.registers.SetFlag(flag::kStartupPending, 1);
    game.registers.SetFlag(flag::kClockRunning, 0);
    game.registers.SetIntReg(kLastMouseMoveReg, kNoMouseMove);
}

void SetStartupHelpFile(const Services& services) {
    if (services.help == nullptr) return;
    // The help spec is the resolved help file path, then ">", then the start-up window name.
    services.help->SetHelpFile(services.paths->Resolve(kHelpFileName).string() + ">" +
                               std::string(kStartupHelpWindow));
}

std::string LowColourAdviceText() {
    return "At this time your video driver supports 256 colors or less. This program takes advantage of the 16 bit "
           "(65,536 colors) or the 24 bit (16.8 million colors) palettes or higher resolutions. " +
           std::string(kLineBreak) +
           "If your video driver allows High or True color mode settings (16 bit or 24 bit), modify your screen "
           "resolution using the Display Properties Settings in the Control Panel.";
}

bool CheckCurrentGame(SettingsBlock& settings, const TMainGame& mainGame) {
    const auto [position, width] = fields::kGame;
    // A field that does not read as a decimal gives no id, and the settings are left untouched.
    const std::optional<int> gameId = ReadDecimal(settings.GetField(position, width));
    // Example: a stored id of 12 with no name in the game list rewrites the field as -1 padded to
    // the field width, clears the name and returns true. A stored -1, or an id the list names,
    // returns false and changes nothing.
    if (!gameId || *gameId < 0 || !mainGame.GetGameName(*gameId).empty()) return false;
    settings.SetField(position, width, IntToZeroPad(kNoGame, width));
    settings.SetField(fields::kGameName.position, fields::kGameName.width, "");
    return true;
}

void ResetAdviceState(TMainGame& mainGame) {
    // All three shown-markers go back to 0 so this run shows its advice again, and the joker
    // caption key is set to "none".
    mainGame.Advice640Shown = 0;
    mainGame.Advice800Shown = 0;
    mainGame.StockHighlightShown = 0;
    mainGame.JokerCaptionKey = kNoJokerCaption;
}

}  // namespace engine

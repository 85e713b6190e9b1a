// The main window's commands: games, autoplay, help, links and dialogs.

#include <optional>

#include "engine/base/decimal_text.h"
#include "engine/base/text_utils.h"
#include "engine/files/preference_file.h"
#include "engine/files/preference_keys.h"
#include "engine/model/preference_fields.h"
#include "engine/play/autoplay.h"
#include "engine/play/tableau_fill.h"
#include "engine/ports/window_items.h"
#include "engine/session/game_commands.h"
#include "engine/session/new_game.h"
#include "engine/session/rules_help.h"
#include "engine/session/status_panels.h"
#include "engine/session/undo_commands.h"
#include "engine/state/game.h"
#include "engine/undo/undo_move_group.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/controls.h"
#include "shell/current_game.h"
#include "shell/dialogs/product_addresses.h"
#include "shell/main_form.h"
#include "shell/table_parts.h"

namespace shell {

namespace {

namespace fields = engine::fields;

constexpr std::string_view kNewGameSound = "New";
constexpr std::string_view kYes = "Y";
constexpr std::string_view kLinkKind = "HTTP";
// The tree position a game started by the program itself is stored with.
constexpr int kProgramTreePosition = -30;

}  // namespace

// Maps each command name that the menu bar's items are bound to onto a handler. Every handler goes
// through RunAndPresent, so the changes a command draws on the table reach the screen once it
// returns.
CommandTable::Handlers TfrmMain::CommandHandlers() {
    // Each entry captures the window and a member pointer; calling it wraps that member in
    // RunAndPresent rather than calling it bare.
    auto bind = [this](void (TfrmMain::*handler)()) { return [this, handler] { RunAndPresent([this, handler] { (this->*handler)(); }); }; };
    return {
        {"mnuNewClick", bind(&TfrmMain::mnuNewClick)},
        {"mnuOpenClick", bind(&TfrmMain::mnuOpenClick)},
        {"mnuEsciClick", bind(&TfrmMain::mnuEsciClick)},
        {"mnuHoldAndExitClick", bind(&TfrmMain::mnuHoldAndExitClick)},
        {"mnuUndoClick", bind(&TfrmMain::mnuUndoClick)},
        {"mnuRedoClick", bind(&TfrmMain::mnuRedoClick)},
        {"mnuAutoPlayClick", bind(&TfrmMain::mnuAutoPlayClick)},
        {"mnuCustomizeClick", bind(&TfrmMain::mnuCustomizeClick)},
        {"mnuRulesClick", bind(&TfrmMain::mnuRulesClick)},
        {"Sommario1Click", bind(&TfrmMain::Sommario1Click)},
        {"mnuNewsletterClick", bind(&TfrmMain::mnuNewsletterClick)},
        {"mnuQuendrixHomePageClick", bind(&TfrmMain::mnuQuendrixHomePageClick)},
        {"mnuProductNewsClick", bind(&TfrmMain::mnuProductNewsClick)},
        {"mnuUpdateClick", bind(&TfrmMain::mnuUpdateClick)},
        {"mnuAboutClick", bind(&TfrmMain::mnuAboutClick)},
    };
}

// A command such as an exit can carry out FreeGlobals while it runs, and Present reads the
// off-screen table that FreeGlobals takes away. For that reason m_freed is checked both before the
// handler and again before presenting.
void TfrmMain::RunAndPresent(const std::function<void()>& handler) {
    if (m_freed) return;
    handler();
    if (!m_freed) Present();
}

// UpdateMainWindow comes first so the window paints the button's pressed look before the handler's
// work, which may be long, begins.
void TfrmMain::RunFromButton(void (TfrmMain::*handler)()) {
    UpdateMainWindow();
    RunAndPresent([this, handler] { (this->*handler)(); });
}

// The button's state is copied onto the menu command first. mnuAutoPlayClick reads the command's
// down state and copies it back onto both buttons, so without this step a click on the button
// would be undone.
void TfrmMain::tbAutoPlayClick(const platform::SpeedButton& button) {
    m_commands.Find("mnuAutoPlay")->SetDown(button.IsDown());
    UpdateMainWindow();
    RunAndPresent([this] { mnuAutoPlayClick(); });
}

bool TfrmMain::EndGameStops() {
    // A won game ends with the chooser, and the next game is the one chosen there.
    const bool won = engine::EndGame(m_game);
    // m_closing and m_freed are read after EndGame, because the game-end code can ask for the
    // window to close.
    return won || m_closing || m_freed;
}

// The order is: ask whether the running game may be quit, end it, play the new-game sound under
// the hourglass, then deal. The BusyScope holds back any close that comes meanwhile until the deal
// is done.
void TfrmMain::mnuNewClick() {
    const BusyScope busy(*this);
    if (!engine::ConfirmQuitGame(m_game)) return;
    if (EndGameStops()) return;
    const int cursor = CurrentCursor();
    SetCursor(engine::kHourglassCursor);
    // The sound plays synchronously. The flag passed is whether the new-game sound field of the
    // settings reads kYes.
    m_game.media.PlaySoundSync(kNewGameSound,
                               m_game.settings.GetField(fields::kSoundsNewGame.position, fields::kSoundsNewGame.width) == kYes);
    // The cursor is put back before the deal, not after it.
    SetCursor(cursor);
    engine::StartNewGame(m_game, engine::kNewNumberMode);
}

void TfrmMain::mnuOpenClick() {
    // Returns without doing anything until SetGameChooser has given the window a chooser, and once
    // the globals are gone.
    if (m_chooser == nullptr || m_freed) return;
    const BusyScope busy(*this);
    // The chooser is modal: what the table drew before it (a won game's bare table) shows now.
    Present();
    const std::optional<GameChoice> choice = m_chooser->ShowModalChoice();
    // The modal chooser lets events through while it is open, so m_freed is checked again before a
    // game is started from the choice.
    if (choice && !m_freed)
        StartChosenGame(choice->gameId, choice->gameName, choice->player, false, engine::kNewNumberMode);
}

void TfrmMain::SetGameChooser(std::unique_ptr<IGameChooser> chooser) { m_chooser = std::move(chooser); }

// Returns false when nothing changed. Example: the game field reads 7, gameId is 7, the player is
// the same and a game is in progress, so it returns false. Otherwise it returns true, even when
// ending the old game stopped the deal.
bool TfrmMain::StartChosenGame(int gameId, const std::string& gameName, const std::string& player, bool save,
                               int dealMode) {
    const BusyScope busy(*this);
    engine::SettingsBlock& settings = m_game.settings;
    const auto field = [&](fields::Field f) { return settings.GetField(f.position, f.width); };
    const int cursor = CurrentCursor();
    SetCursor(engine::kHourglassCursor);
    // ReadDecimal yields an optional, and an empty one compares unequal to any gameId, so an
    // unreadable game field counts as a change of game.
    const bool changedGame = engine::ReadDecimal(field(fields::kGame)) != gameId;
    const bool changedPlayer = field(fields::kUserDefault) != player;
    // The hourglass was set above, so each early return puts the previous cursor back first.
    if (!changedGame && !changedPlayer && Flag(engine::flag::kGameInProgress)) {
        SetCursor(cursor);
        return false;
    }
    if (!engine::ConfirmQuitGame(m_game)) {
        SetCursor(cursor);
        return false;
    }
    if (EndGameStops()) {
        // Ending the game may have freed the window's globals, so the cursor is restored only
        // while they still exist.
        if (!m_freed) SetCursor(cursor);
        return true;
    }
    // The session counters are reset only on a change of game or of player; dealing the same game
    // again keeps them.
    if (changedGame || changedPlayer) settings.ResetSessionCounters();
    engine::PreferenceFile file(*m_game.services.paths);
    if (changedPlayer) {
        settings.SetField(fields::kUserDefault.position, fields::kUserDefault.width, player);
        // A new player is written both to the settings block and to the preference file at once,
        // and then the main title is refreshed.
        file.WriteString(engine::kSectionPreference, "UserDefault", player);
        engine::UpdateMainTitle(m_game);
    }
    if (changedGame || m_game.mainGame.SmallScreenHandled == 2) m_game.mainGame.SmallScreenHandled = 0;
    settings.SetField(fields::kGame.position, fields::kGame.width, engine::IntToZeroPad(gameId, fields::kGame.width));
    settings.SetField(fields::kGameName.position, fields::kGameName.width, gameName);
    // The table is set up again only when the game changes, and only when a table view is
    // attached.
    if (changedGame && m_game.services.tableView != nullptr) m_game.services.tableView->SetupTable();
    // tbNew is checked as the sign that the game commands are switched off; when it is disabled,
    // they are all enabled again.
    if (!IsItemEnabled("tbNew")) engine::EnableGameCommands(m_game.services, true);
    // The new game's autoplay setting is applied before StartNewGame, so the deal already runs
    // under it.
    if (changedGame) engine::ApplyAutoplay(m_game, gameId);
    engine::StartNewGame(m_game, dealMode);
    // Only callers that pass save store the game, and it is stored with kProgramTreePosition.
    if (save) SaveCurrentGame(file, gameId, gameName, kProgramTreePosition);
    SetCursor(cursor);
    return true;
}

void TfrmMain::SaveCurrentGame(engine::PreferenceFile& file, int gameId, const std::string& gameName,
                               int treePosition) {
    shell::SaveCurrentGame(file, gameId, gameName, treePosition);
}

void TfrmMain::mnuEsciClick() { close(); }

void TfrmMain::mnuHoldAndExitClick() {
    // The flag is set before close(), so it is already in the registers when the close handlers
    // run.
    m_game.registers.SetFlag(engine::flag::kHoldAndExit, 1);
    close();
}

void TfrmMain::mnuUndoClick() {
    // Undo and redo run under a BusyScope: a close that arrives during the move's animation waits
    // until the move is complete.
    const BusyScope busy(*this);
    engine::UndoMove(m_game);
}

void TfrmMain::mnuRedoClick() {
    const BusyScope busy(*this);
    engine::RedoMove(m_game);
}

// The down state of the mnuAutoPlay command is mirrored onto both the large and the small button.
// When autoplay is on and a game is in progress, cards go to the foundations, and the tableau is
// then filled and played again. Finally the state is saved for the current game.
void TfrmMain::mnuAutoPlayClick() {
    const BusyScope busy(*this);
    Command* autoPlay = m_commands.Find("mnuAutoPlay");
    platform::SpeedButton* large = Button("tbAutoPlay");
    platform::SpeedButton* small = Button("tbAutoPlay1");
    large->SetDown(autoPlay->IsDown());
    small->SetDown(autoPlay->IsDown());
    if (autoPlay->IsDown() && Flag(engine::flag::kGameInProgress)) {
        // The group object stays alive over the whole loop, so each move made by the loop falls
        // under this one group of the undo record.
        engine::UndoMoveGroup group(m_game.undo);
        engine::AutoPlayToFoundations(m_game, false);
        // The do-while fills the tableau at least once, even when the first pass to the
        // foundations moved nothing. The loop stops when a pass moves nothing or the globals are
        // freed.
        do {
            engine::AutoFillTableau(m_game);
        } while (!m_freed && engine::AutoPlayToFoundations(m_game, false));
    }
    if (m_freed) return;
    const std::optional<int> gameId =
        engine::ReadDecimal(m_game.settings.GetField(fields::kGame.position, fields::kGame.width));
    // When the game field cannot be read, the autoplay state is saved with -1 as the game id.
    engine::SaveAutoplay(m_game, gameId.value_or(-1));
}

void TfrmMain::mnuRulesClick() { engine::ShowRulesHelp(m_game.services, m_game.settings, m_parts.help, -1); }

void TfrmMain::Sommario1Click() {
    // showHelpContents is a std::function that may be empty; nothing happens then.
    if (m_parts.showHelpContents) m_parts.showHelpContents();
}

void TfrmMain::mnuNewsletterClick() {
    const int cursor = CurrentCursor();
    SetCursor(engine::kHourglassCursor);
    SetCursor(cursor);
    m_parts.dialogs.ShowNewsletter(*this, true);
}

void TfrmMain::mnuQuendrixHomePageClick() { m_game.media.OpenLink(kLinkKind, kProductWebSite); }
void TfrmMain::mnuProductNewsClick() { m_game.media.OpenLink(kLinkKind, kProductNewsPage); }
void TfrmMain::mnuUpdateClick() { m_game.media.OpenLink(kLinkKind, kDownloadPage); }

void TfrmMain::mnuAboutClick() {
    const int cursor = CurrentCursor();
    SetCursor(engine::kHourglassCursor);
    SetCursor(cursor);
    m_parts.dialogs.ShowAbout(*this);
}

void TfrmMain::OpenOptionsDialog(int) {
    if (m_freed) return;
    // The dialog can change what the table shows, so its changes are presented afterwards, unless
    // the dialog's work freed the globals.
    m_parts.dialogs.OpenOptionsDialog(*this);
    if (!m_freed) Present();
}

void TfrmMain::SetShowTime(bool show) {
    if (m_freed) return;
    // Both setters return early once the globals are freed, since Status reads the game state.
    engine::StatusContext status = m_game.Status();
    engine::SetShowTime(status, show, true);
}

void TfrmMain::SetShowScore(bool show) {
    if (m_freed) return;
    engine::StatusContext status = m_game.Status();
    engine::SetShowScore(status, show, true);
}

// Returns whether the animation was running. It stops the animation by clearing that flag in the
// registers.
bool TfrmMain::StopWinningAnimation() {
    if (!Flag(engine::flag::kWinAnimationRunning)) return false;
    m_game.registers.SetFlag(engine::flag::kWinAnimationRunning, 0);
    return true;
}

namespace {

// A linear search of the short list of message codes.
bool IsOneOf(unsigned message, std::initializer_list<unsigned> messages) {
    for (unsigned m : messages)
        if (m == message) return true;
    return false;
}

// True only for a key-down or system-key-down message whose key is a modifier or either Windows
// key.
bool IsModifierOrWindowsKey(const platform::AppMessage& message) {
    const bool keyDown = message.message == platform::WM_KEYDOWN || message.message == platform::WM_SYSKEYDOWN;
    return keyDown && (platform::IsModifierKey(message.key) || message.key == platform::VK_LWIN ||
                       message.key == platform::VK_RWIN);
}

}  // namespace

// Returning true swallows the message. Only a mouse press or a key press stops the win animation,
// and it is then swallowed. Example: a left click stops the animation and is consumed, while
// pressing Alt alone passes through and the animation keeps running.
bool TfrmMain::WinAnimationMessageFilter(const platform::AppMessage& message) {
    if (!IsOneOf(message.message, {platform::WM_LBUTTONDOWN, platform::WM_RBUTTONDOWN, platform::WM_MBUTTONDOWN,
                                   platform::WM_NCLBUTTONDOWN, platform::WM_KEYDOWN, platform::WM_SYSKEYDOWN}))
        return false;
    // A modifier alone begins a shortcut that the window manager may take (Alt+F4 closes the
    // window): were the animation stopped there, the game would end and its chooser take the
    // rest of the shortcut.
    if (IsModifierOrWindowsKey(message)) return false;
    StopWinningAnimation();
    return true;
}

// Swallows key presses and left or right mouse presses. Middle-button and non-client presses pass
// through, which the win-animation filter would not let happen.
bool TfrmMain::SwallowInputMessageFilter(const platform::AppMessage& message) {
    return IsOneOf(message.message, {platform::WM_KEYDOWN, platform::WM_LBUTTONDOWN, platform::WM_RBUTTONDOWN});
}

}  // namespace shell

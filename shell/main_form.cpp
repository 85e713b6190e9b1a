/*
 * Runs the program's main window. It routes form events to the table's mouse handling and the
 * engine, registers the form as three engine service ports, and paints the table surface onto the
 * window. Presentation is throttled: a present within one frame of the last is deferred to a
 * one-shot frame timer. Closing goes through a protocol: closes are refused while a win animation
 * runs, deferred while engine code or an animation runs (m_busy, m_filterInstalled), and confirmed
 * when the ConfirmQuit preference asks. FormClose detaches handlers before the game globals are
 * freed. m_freed then guards every later handler from touching the game state.
 */
#include "shell/main_form.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include "engine/base/decimal_text.h"
#include "engine/base/system_utils.h"
#include "engine/base/text_utils.h"
#include "engine/files/preference_file.h"
#include "engine/files/preference_keys.h"
#include "engine/files/preferences.h"
#include "engine/files/score_upgrade.h"
#include "engine/files/statistics_files.h"
#include "engine/model/preference_fields.h"
#include "engine/model/table_object.h"
#include "engine/play/autoplay.h"
#include "engine/play/card_moves.h"
#include "engine/session/new_game.h"
#include "engine/startup/globals.h"
#include "engine/startup/loader.h"
#include "engine/startup/startup_steps.h"
#include "engine/state/game.h"
#include "engine/state/game_clock.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/qt/controls.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/popup_menu.h"
#include "platform/qt/screen_cursor.h"
#include "shell/table_parts.h"
#include "table/draw/card_drawing.h"
#include "table/draw/draw_context.h"
#include "table/draw/table_refresh.h"
#include "table/layout/table_layout.h"
#include "table/mouse/table_mouse.h"

namespace shell {

namespace {

namespace fields = engine::fields;

// The newsletter offer starts once the run count read from the preference file reaches 5.
constexpr int kNewsFromRun = 5;
constexpr std::string_view kNewsQuestionKey = "News_Question";
constexpr std::string_view kNewsFirstDisplayKey = "News_First_Display";
constexpr std::string_view kConfirmQuitKey = "ConfirmQuit";
constexpr std::string_view kAutoPlayKey = "AutoPlay";
constexpr std::string_view kRandomGameTypeKey = "Random_Game_Type";
// Preference values are stored as "Y" or "N", and reads fall back to one of these as their
// default.
constexpr std::string_view kYes = "Y";
constexpr std::string_view kNo = "N";

// Any button other than right or middle, the left one included, maps to the left button.
table::MouseButton TableButton(platform::FormMouseButton button) {
    switch (button) {
    case platform::FormMouseButton::kRight:
        return table::MouseButton::kRight;
    case platform::FormMouseButton::kMiddle:
        return table::MouseButton::kMiddle;
    default:
        return table::MouseButton::kLeft;
    }
}

}  // namespace

TfrmMain::TfrmMain(const MainWindowParts& parts)
    : C_TAdvancedForm(nullptr, parts.fontFallback),
      m_parts(parts),
      m_game(parts.game),
      m_commands(MainCommands(), CommandHandlers()),
      m_presenter(parts.table.Surface()) {
    // BindEvents dereferences m_timer and m_frameTimer, so they must be set before it runs.
    BuildComponents();
    BindEvents();
    m_parts.table.Window().SetTarget(this);
    // The destructor clears these three services again, unless FormClose has already freed the
    // game.
    engine::Services& services = m_game.services;
    services.shellPort = this;
    services.windowItems = this;
    services.startupShell = this;
    // While the desktop opens a link the hourglass shows; then the cursor it replaced.
    m_game.media.SetBusyCursor([this, replaced = engine::kDefaultCursor](bool busy) mutable {
        // The cursor in use is captured each time busy turns on, so the matching off call restores
        // whatever cursor the hourglass replaced.
        if (busy) replaced = CurrentCursor();
        SetCursor(busy ? engine::kHourglassCursor : replaced);
    });
    Created();
}

TfrmMain::~TfrmMain() {
    ReleaseMenuBar();
    if (m_filterInstalled) RestoreMessageHandler();
    if (m_parts.table.Window().Target() == this) m_parts.table.Window().SetTarget(nullptr);
    // Once FormClose has run, the game state may already be freed, so it is not touched here.
    if (!m_freed) {
        engine::Services& services = m_game.services;
        services.shellPort = nullptr;
        services.windowItems = nullptr;
        services.startupShell = nullptr;
        m_game.media.SetBusyCursor({});
    }
}

void TfrmMain::BindEvents() {
    events.onCreate = [this] { FormCreate(); };
    events.onShow = [this] { FormShow(); };
    events.onResize = [this] { FormResize(); };
    events.onMouseDown = [this](platform::FormMouseButton b, platform::FormShift s, int x, int y) {
        imgSfondoMouseDown(b, s, x, y);
    };
    events.onMouseMove = [this](platform::FormShift, int x, int y) { imgSfondoMouseMove(x, y); };
    events.onMouseUp = [this](platform::FormMouseButton, platform::FormShift, int, int) { imgSfondoMouseUp(); };
    events.onDblClick = [this] { imgSfondoDblClick(); };
    events.onKeyPress = [this](char& key) { FormKeyPress(key); };
    events.onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    events.onClose = [this](platform::CloseAction& action) { FormClose(action); };
    m_timer->onTimer = [this] { Timer1Timer(); };
    // The frame timer acts as a one-shot: it disables itself and then presents, completing a
    // present that PresentSoon put off.
    m_frameTimer->onTimer = [this] {
        m_frameTimer->SetEnabled(false);
        Present();
    };
    BindToolbarButtons();
}

// Flag reads as false once the form is freed, so flag checks after close need no separate m_freed
// test.
bool TfrmMain::Flag(int index) const { return !m_freed && m_game.registers.GetFlag(index) != 0; }

void TfrmMain::FormCreate() {
    SetLabelText(engine::ShellLabel::kTempo, engine::ZeroClockText(TimeSeparator()));
    engine::StartupHooks hooks;
    hooks.applyAutoplay = [this](int gameId) { engine::ApplyAutoplay(m_game, gameId); };
    // The clock timer runs only if the table loaded.
    m_loaded = engine::LoadTable(m_game, hooks);
    if (m_loaded) LoadToolbarGlyphs();
    m_timer->SetEnabled(m_loaded);
}

void TfrmMain::FormShow() {
    // The table is drawn here only while startup is still pending; afterwards other paths present
    // it.
    if (!Flag(engine::flag::kStartupPending) || m_parts.table.Context() == nullptr) return;
    table::RefreshTable(*m_parts.table.Context());
    Present();
}

void TfrmMain::m_AppActivate() {
    if (m_freed) return;
    const platform::PathResolver& paths = *m_game.services.paths;
    const BusyScope busy(*this);
    if (Flag(engine::flag::kStartupPending)) {
        // The startup flag is cleared first, so an activation that happens during the dialogs
        // below does not repeat this block.
        m_game.registers.SetFlag(engine::flag::kStartupPending, 0);
        engine::UpdateMainTitle(m_game);
        Update();
        engine::UpgradeScoreFile(m_game.services);
        engine::PreferenceFile file(paths);
        // For example, at run 5 with News_Question not "N", the offer shows. Accepting it writes
        // "N" to News_Question, and News_First_Display becomes "N" either way.
        if (engine::ReadRunCount(file) >= kNewsFromRun &&
            file.ReadString(engine::kSectionPreference, kNewsQuestionKey, kYes) != kNo) {
            const bool firstDisplay = file.ReadString(engine::kSectionPreference, kNewsFirstDisplayKey, kYes) == kYes;
            if (m_parts.dialogs.ShowNewsletter(*this, firstDisplay))
                file.WriteString(engine::kSectionPreference, kNewsQuestionKey, kNo);
            file.WriteString(engine::kSectionPreference, kNewsFirstDisplayKey, kNo);
            Update();
        }
        // Tips_StartUp would start the tip of the day, which this program does not offer.
        if (!engine::AnyStatisticsFile(paths)) mnuOpenClick();
        if (m_freed) return;
    }
    const auto field = [this](fields::Field f) { return m_game.settings.GetField(f.position, f.width); };
    const std::optional<int> backgroundBitmap = engine::ReadDecimal(field(fields::kBackgroundBmp));
    // A number that is missing or unreadable counts as 0 here. On a low-colour screen with a faded
    // background that is either the default one or has no bitmap, the table is resized again.
    if (ScreenColourCount() <= engine::kLowColourLimit && field(fields::kFadeBackground) == kYes &&
        (field(fields::kBackgroundDef) == kYes || backgroundBitmap.value_or(0) == 0))
        FormResize();
}

void TfrmMain::FormPaint(const QRegion& region) {
    m_presenter.Paint(m_freed ? nullptr : m_parts.table.Context(), region);
}

void TfrmMain::FormResize() {
    // Resizing waits until startup is done; m_AppActivate triggers it on low-colour screens.
    if (!Flag(engine::flag::kStartupPending)) ResizeTable();
}

void TfrmMain::imgSfondoMouseDown(platform::FormMouseButton button, platform::FormShift shift, int x, int y) {
    // Read before the press plays a card or deals: the place may be bare afterwards.
    m_pressOnBareTable = IsBareTableAt(x, y);
    table::TableMouse* mouse = m_parts.table.Mouse();
    if (mouse == nullptr) return;
    const BusyScope busy(*this);
    // Only the shift, ctrl and alt states are passed to the table's mouse handler.
    mouse->TableMouseDown(TableButton(button), {shift.shift, shift.ctrl, shift.alt}, x, y);
    Present();
}

void TfrmMain::imgSfondoMouseMove(int x, int y) {
    table::TableMouse* mouse = m_parts.table.Mouse();
    if (mouse == nullptr) return;
    const BusyScope busy(*this);
    mouse->TableMouseMove(x, y);
    // Mouse moves go through PresentSoon, which may defer the present, whereas a press and a
    // release present at once.
    PresentSoon();
}

void TfrmMain::imgSfondoMouseUp() {
    table::TableMouse* mouse = m_parts.table.Mouse();
    if (mouse == nullptr) return;
    const BusyScope busy(*this);
    // The table's cursor is restored before the release is handled.
    mouse->RestoreTableCursor();
    mouse->TableMouseUp();
    Present();
}

void TfrmMain::imgSfondoDblClick() {
    if (m_freed) return;
    const BusyScope busy(*this);
    engine::DoubleClickMove(m_game, true, true);
    Present();
}

void TfrmMain::FormKeyPress(char&) {
    platform::Panel* tip = Panel("pnlPilesSize");
    if (tip != nullptr && !tip->isHidden()) tip->hide();
}

void TfrmMain::pnlPilesSizeMouseMove() {
    platform::Panel* tip = Panel("pnlPilesSize");
    // The tip is hidden and its area repainted at once, rather than waiting for the next present.
    tip->hide();
    repaint(tip->geometry());
}

void TfrmMain::pnlTB1MouseMove() { SetCursor(engine::kDefaultCursor); }

void TfrmMain::Timer1Timer() {
    if (m_freed || m_game.services.clock == nullptr) return;
    // Ticks stop once the form is freed or when no clock service is set.
    engine::ClockTick(m_game.registers, *m_game.services.clock, *this);
}

void TfrmMain::WriteWindowPlacement() {
    engine::PreferenceFile file(*m_game.services.paths);
    // A window minimized from the maximized state comes back maximized; one minimized
    // from the normal state keeps its normal bounds.
    if (windowState().testFlag(Qt::WindowMaximized)) {
        // A maximized window writes only the flag and leaves the stored bounds as they were.
        file.WriteString(engine::kSectionPreference, "MainWindowState_Maximized", kYes);
        return;
    }
    const QRect bounds = isMinimized() ? normalGeometry() : geometry();
    file.WriteString(engine::kSectionPreference, "MainWindowState_Maximized", kNo);
    file.WriteInteger(engine::kSectionPreference, "MainWindowState_Left", bounds.x());
    file.WriteInteger(engine::kSectionPreference, "MainWindowState_Top", bounds.y());
    file.WriteInteger(engine::kSectionPreference, "MainWindowState_Width", bounds.width());
    file.WriteInteger(engine::kSectionPreference, "MainWindowState_Height", bounds.height());
}

void TfrmMain::FormCloseQuery(bool& canClose) {
    if (m_freed) return;
    WriteWindowPlacement();
    engine::TMainGame& mainGame = m_game.mainGame;
    // The three branches follow. A running win animation is stopped and the close retried later
    // through CloseRequested. Busy work defers the close. Otherwise the close asks the player,
    // unless CloseMainWindow has already asked.
    if (Flag(engine::flag::kWinAnimationRunning)) {
        StopWinningAnimation();
        RestoreMessageHandler();
        mainGame.CloseRequested = 1;
        canClose = false;
    } else if (m_filterInstalled || (m_busy > 0 && !m_closing)) {
        // A card or deal animation, or other engine code, runs under this close: it ends
        // first, then the window closes, so nothing is freed under it.
        m_closeDeferred = true;
        // CloseRequested tells the engine that a close is pending, and CloseIfDeferred carries it
        // out once nothing runs.
        mainGame.CloseRequested = 1;
        canClose = false;
    } else if (!m_closing) {
        // Every close that is carried out asks; the game-end code's close asked already.
        canClose = ExitConfirmed();
        // A refused close resets every close flag, so the next close request asks again.
        if (!canClose) ForgetClose();
    }
    // Any close that does not go through clears HoldAndExit.
    if (!canClose) m_game.registers.SetFlag(engine::flag::kHoldAndExit, 0);
}

bool TfrmMain::ExitConfirmed() {
    const engine::PreferenceFile file(*m_game.services.paths);
    // With no ConfirmQuit entry, the default is "N", and the close goes ahead without asking.
    if (file.ReadString(engine::kSectionPreference, kConfirmQuitKey, kNo) == kNo) return true;
    return m_game.services.messages->Confirm(std::string(kExitQuestion), std::string(engine::kProductName));
}

void TfrmMain::ForgetClose() {
    m_game.mainGame.CloseRequested = 0;
    m_closing = false;
    m_closeDeferred = false;
    m_game.registers.SetFlag(engine::flag::kHoldAndExit, 0);
}

void TfrmMain::FormClose(platform::CloseAction&) {
    if (m_freed) return;
    // Nothing that comes after may reach the game state once it is freed: the clock, the
    // paint, the mouse, the resize and the activation handlers go first.
    m_timer->SetEnabled(false);
    m_timer->onTimer = nullptr;
    m_frameTimer->SetEnabled(false);
    events.onMouseDown = nullptr;
    events.onMouseMove = nullptr;
    events.onMouseUp = nullptr;
    events.onDblClick = nullptr;
    events.onResize = nullptr;
    events.onShow = nullptr;
    m_parts.application.SetOnActivate({});

    // m_freed is still false here, so UpdateMainWindow can present the ended game before the
    // window hides.
    engine::EndGame(m_game);
    UpdateMainWindow();
    hide();
    m_game.media.StopSound();
    engine::PreferenceFile file(*m_game.services.paths);
    if (m_game.mainGame.AutoplaySaveMode == 1) {
        // The Auto Play setting is written only in save mode 1, and it is read from the down state
        // of the mnuAutoPlay command.
        const Command* autoPlay = m_commands.Find("mnuAutoPlay");
        file.WriteString(engine::kSectionPreference, kAutoPlayKey, autoPlay->IsDown() ? kYes : kNo);
    }
    file.WriteInteger(engine::kSectionSettings, kRandomGameTypeKey, m_game.mainGame.RandomGameType);
    // m_freed is set before freeGlobals, so anything that runs during or after the free sees the
    // form as freed.
    m_freed = true;
    m_parts.table.Window().SetTarget(nullptr);
    if (m_parts.freeGlobals) m_parts.freeGlobals();
}

// The game-end code waits for the answer: refused, it goes on as though no close had been
// asked (the chooser opens); allowed, the close waits for the code that runs under it.
bool TfrmMain::CloseMainWindow() {
    if (m_freed) return true;
    if (!m_closing && !ExitConfirmed()) {
        ForgetClose();
        return false;
    }
    // m_closing makes the FormCloseQuery that close() triggers skip its second confirmation.
    m_closing = true;
    if (m_busy > 0 || m_filterInstalled) {
        m_closeDeferred = true;
        // The close is reported as accepted even though the window is still open; CloseIfDeferred
        // completes it once the busy code unwinds.
        return true;
    }
    return close();
}

void TfrmMain::CloseIfDeferred() {
    if (!m_closeDeferred || m_filterInstalled || m_busy > 0) return;
    m_closeDeferred = false;
    // A zero-delay timer closes from the event loop, after the caller that ended the busy work has
    // returned.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmMain::paintEvent(QPaintEvent* event) {
    FormPaint(event->region());
    QPainter painter(this);
    const QImage& image = m_parts.table.Surface().Image().Image();
    // Each rectangle of the region is cleared to black first, so any part the surface image does
    // not cover shows black.
    for (const QRect& r : event->region()) {
        painter.fillRect(r, Qt::black);
        painter.drawImage(r.topLeft(), image, r);
    }
}

void TfrmMain::Present() {
    // m_shownAt moves only when the presenter reports that it presented.
    if (!m_presenter.Present(*this, m_freed ? nullptr : m_parts.table.Context())) return;
    if (m_game.services.clock != nullptr) m_shownAt = m_game.services.clock->TickCount();
}

bool TfrmMain::ShownWithinAFrame() const {
    platform::IClock* clock = m_game.services.clock;
    return clock != nullptr && clock->TickCount() - m_shownAt < kFrameMs;
}

void TfrmMain::PresentFrame(std::uint32_t waitMs) {
    // A wait shorter than a frame is skipped when a present happened within the last frame; a wait
    // of a frame or more always presents.
    if (waitMs < kFrameMs && ShownWithinAFrame()) return;
    Present();
}

void TfrmMain::PresentSoon() {
    // Within a frame of the last present, the frame timer is armed, and repeated calls fold into
    // its one present.
    if (ShownWithinAFrame())
        m_frameTimer->SetEnabled(true);
    else
        Present();
}

void TfrmMain::InvalidateRect(const engine::TableRect& rect) {
    // The table rectangle's right and bottom edges are exclusive: left 10 and right 30 give a
    // width of 20.
    m_presenter.Invalidate(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

void TfrmMain::InvalidateAll() { m_presenter.Invalidate(rect()); }

void TfrmMain::UpdateWindow() { Present(); }

void TfrmMain::UpdateMainWindow() { UpdateWindow(); }

void TfrmMain::AlignControls() {
    platform::Form::AlignControls();
    // The drawing surface is resized to match the form after the controls are aligned.
    m_parts.table.Surface().SetSize(width(), height());
}

// A right-click on the bare table offers the table's pop-up menu, when it is switched on.
// Not while cards are lifted: the menu would take the release that drops them, and they
// would stay off the table. Not on a bar, a dock or a panel that passes the click on, nor
// on a pile, empty ones too: the menu comes after the press, which may have played the
// card there and left the place bare, so the table is read as it was before the press.
void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
    if (m_freed || m_game.settings.GetField(fields::kShowMainPopupMenu.position, fields::kShowMainPopupMenu.width) == kNo)
        return;
    if (m_game.mainGame.LiftedCard != 0 || childAt(event->pos()) != nullptr || !AlignArea().contains(event->pos()))
        return;
    // A mouse-raised menu uses the state recorded at the press. A keyboard-raised one reads the
    // table as it is now.
    const bool bare = event->reason() == QContextMenuEvent::Mouse ? m_pressOnBareTable
                                                                  : IsBareTableAt(event->pos().x(), event->pos().y());
    if (!bare) return;
    PopupMenu("popMain").Popup(event->globalPos().x(), event->globalPos().y());
}

bool TfrmMain::IsBareTableAt(int x, int y) const {
    const table::DrawContext* context = m_parts.table.Context();
    if (m_freed || context == nullptr) return true;
    // An empty tableau pile answers without a name, but with its place.
    const engine::PileHit hit = context->geometry.PileAtPoint(x, y);
    // Only a hit with neither a name nor a rectangle is bare. An empty tableau pile has a
    // rectangle, so it is not bare.
    return hit.name.empty() && hit.rect == engine::TableRect{};
}

}  // namespace shell

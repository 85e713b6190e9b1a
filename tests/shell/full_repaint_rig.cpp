/*
 * Drives the real program's main window with mouse events and compares pixels to check that the
 * table, as play leaves it, matches a full repaint of the same state. StartProgram installs a show
 * hook that cancels every modal window, and Deal or StartGame then puts a game on the table.
 * Press, Release, Drag and DoubleClick send QMouseEvents straight to the window handle, at points
 * that PointOn, PointOnPile and Nowhere find through the table layout's hit test. PlaySomething
 * picks a random legal action or a stray gesture, and Perform turns an action into gestures.
 * DifferenceFromFullRepaint grabs the screen and the off-screen buffer, opens and cancels the
 * options, grabs them again and reports every pixel that differs.
 */
#include "tests/shell/full_repaint_rig.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cstdlib>
#include <sstream>

#include "engine/model/pile_names.h"
#include "engine/model/preference_fields.h"
#include "platform/qt/application.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "shell/table_parts.h"
#include "table/layout/table_layout.h"

namespace shell_test {

namespace {

// Pixels inward from a card's left edge (and, in PointOnPile, also from its top edge) at which a
// press is aimed, so that the point lies inside the card's rectangle.
constexpr int kGrab = 10;
// Points tried across a card for one that a press finds on it.
constexpr int kProbeStep = 3;
// Differing pixels named one by one in a report.
constexpr int kNamedPixels = 6;

// Result of one comparison: how many pixels differ, the smallest rectangle that holds them all,
// and text naming the first kNamedPixels of them.
struct Difference {
    int count = 0;
    QRect bounds;
    std::string named;
};

// Walks every pixel of every rectangle in where and compares a with b at the same coordinates.
// Colours are printed in hex with the alpha byte masked off, so a red pixel against white reads "
// (3,4) ff0000 not ffffff".
Difference Compare(const QImage& a, const QImage& b, const QRegion& where) {
    Difference d;
    std::ostringstream named;
    for (const QRect& r : where)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb pa = a.pixel(x, y);
                const QRgb pb = b.pixel(x, y);
                if (pa == pb) continue;
                // The post-increment counts every differing pixel but names only the first
                // kNamedPixels. std::dec restores decimal for the next coordinates, because
                // std::hex stays set on the stream.
                if (d.count++ < kNamedPixels)
                    named << " (" << x << "," << y << ") " << std::hex << (pa & 0xFFFFFF) << " not "
                          << (pb & 0xFFFFFF) << std::dec;
                // A null QRect united with a rectangle gives that rectangle, so bounds starts at
                // the first differing pixel and then grows to cover every later one.
                d.bounds |= QRect(x, y, 1, 1);
            }
    d.named = named.str();
    return d;
}

// Returns empty when nothing differs, so the caller can join three descriptions and test the sum
// for emptiness. Otherwise it gives one indented line with the count, the inclusive corners of the
// bounds and the named pixels.
std::string Describe(const char* what, const Difference& d) {
    if (d.count == 0) return {};
    std::ostringstream text;
    text << "  " << what << ": " << d.count << " pixels in (" << d.bounds.left() << "," << d.bounds.top() << ")-("
         << d.bounds.right() << "," << d.bounds.bottom() << "):" << d.named << '\n';
    return text.str();
}

// The differing pixels white on black, for a look at them.
QImage DifferenceMask(const QImage& a, const QImage& b) {
    // The mask has a's size. Pixels outside either image stay black, so images of different sizes
    // are compared only over their overlap.
    QImage mask(a.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) mask.setPixel(x, y, qRgb(255, 255, 255));
    return mask;
}

}  // namespace

// Routes the fixture's dialogs to playerDialogs, so that the real windows open. Before the program
// starts, it writes an empty Data/Stat_e00.dat and sets the AutoPlay preference to N.
FullRepaintTest::FullRepaintTest() {
    useDialogs = &playerDialogs;
    folder.WriteFile("Data/Stat_e00.dat", "");
    Preference("AutoPlay", "N");
}

void FullRepaintTest::StartProgram() {
    ASSERT_EQ(Start(), 0);
    // Every window the play opens is cancelled: the options (a full repaint), the chooser
    // after a won game.
    program->Application().SetShowHook([](platform::Form& form) {
        if (auto* cancel = form.Control<platform::Button>("btnAnnulla")) cancel->click();
        return platform::kModalCancel;
    });
    Activate();
    // The window system shows the window: it is exposed, and its repaints reach the screen.
    QCoreApplication::processEvents();
    // isExposed is checked only after processEvents has delivered the window system's expose, so
    // the later screen grabs read real pixels.
    ASSERT_TRUE(Main().windowHandle()->isExposed());
}

void FullRepaintTest::Deal(int id, const std::string& name) {
    // Starts game id for the player held in the UserDefault field, and fails the test if the start
    // is refused.
    ASSERT_TRUE(Main().StartChosenGame(
        id, name, Field(engine::fields::kUserDefault.position, engine::fields::kUserDefault.width), false, 0));
    Main().Present();  // as after the chooser's command
}

void FullRepaintTest::StartGame(int id, const std::string& name) {
    StartProgram();
    // The ASSERT in StartProgram returns only from that helper. HasFatalFailure is therefore
    // checked before dealing onto a window that may never have come up.
    if (!HasFatalFailure()) Deal(id, name);
}

// Builds one QMouseEvent at a window-local point, taking its global position from mapToGlobal.
// QCoreApplication::sendEvent delivers it synchronously, so the window's handlers have run when
// this returns.
void FullRepaintTest::Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    const QPointF point(at);
    QMouseEvent event(type, point, Main().mapToGlobal(point), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(Main().windowHandle(), &event);
}

void FullRepaintTest::Press(QPoint at, Qt::MouseButton button) { Mouse(QEvent::MouseButtonPress, button, button, at); }
// A release reports Qt::NoButton as held, since the button is already up once the event arrives.
void FullRepaintTest::Release(QPoint at, Qt::MouseButton button) {
    Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}
void FullRepaintTest::MoveTo(QPoint at) {
    // The left button is reported as held while the game has a lifted card, so a move during a
    // drag keeps dragging instead of hovering.
    const bool held = G().mainGame.LiftedCard != 0;
    Mouse(QEvent::MouseMove, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton, at);
}

void FullRepaintTest::Click(QPoint at) {
    Press(at);
    Release(at);
}

void FullRepaintTest::Drag(QPoint from, QPoint to) {
    Press(from);
    // Passes through the midpoint before reaching the target, so the table sees motion within the
    // drag, and then releases on the target.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (from + to) / 2);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    Release(to);
}

void FullRepaintTest::DoubleClick(QPoint at) {
    Click(at);
    // Follows Qt's order for a double click: press, release, then MouseButtonDblClick in place of
    // the second press, then the second release.
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, at);
    Release(at);
}

// Scans the card's rectangle in kProbeStep steps, from one row below its top and kGrab right of
// its left edge. Returns the first point where the layout's hit test names this card. A visible
// strip narrower than the step can be missed, and then the result is (-1, -1).
QPoint FullRepaintTest::PointOn(int card) {
    const table::TableLayout& layout = *program->Table().Layout();
    engine::TableRect place;
    if (!layout.FindCardPosition(card, place)) return {-1, -1};
    for (int y = place.top + 1; y < place.bottom; y += kProbeStep)
        for (int x = place.left + kGrab; x < place.right; x += kProbeStep)
            if (layout.PileAtPoint(x, y).card == card) return {x, y};
    return {-1, -1};
}

QPoint FullRepaintTest::PointOnPile(const std::string& name, int index) {
    const table::TableLayout& layout = *program->Table().Layout();
    // Aims kGrab pixels right of and below the position the layout gives for line index of the
    // named pile; it does not check that the point hits anything.
    return {layout.CardX(name, index, 0, false) + kGrab, layout.CardY(name, index, 0, false) + kGrab};
}

QPoint FullRepaintTest::Nowhere() {
    const table::TableLayout& layout = *program->Table().Layout();
    // Searches from near the bottom row upward in steps of 20 pixels, and across in steps of 40,
    // for a point where the hit test names no pile. If none is found, it falls back to 5 pixels
    // inside the bottom-right corner, unchecked.
    for (int y = Main().height() - 20; y > 0; y -= 20)
        for (int x = 20; x < Main().width(); x += 40)
            if (layout.PileAtPoint(x, y).name.empty()) return {x, y};
    return {Main().width() - 5, Main().height() - 5};
}

void FullRepaintTest::Perform(const engine::PlayerAction& action) {
    switch (action.kind) {
        // The drag keeps the grab offset: the grabbed point moves by the distance from the card's
        // top-left to the target position. Grabbed at (130,50) on a card at (100,40), with a
        // target of (300,200), the drop lands at (330,210).
        case engine::ActionKind::kMove: {
            const QPoint from = PointOn(action.card);
            const std::optional<engine::PileRef> target = engine::ParsePileName(action.target);
            engine::TableRect place;
            // Does nothing, silently, when no point presses the card, the target name does not
            // parse, or the card has no position.
            if (from.x() < 0 || !target || !program->Table().Layout()->FindCardPosition(action.card, place)) return;
            const table::TableLayout& layout = *program->Table().Layout();
            const QPoint to(layout.CardX(action.target, target->line, 0, true),
                            layout.CardY(action.target, target->line, 0, true));
            Drag(from, from + to - QPoint(place.left, place.top));
            return;
        }
        // The stock is clicked at its pile position; turning a card up and discarding one are
        // clicks on that card.
        case engine::ActionKind::kStock: Click(PointOnPile("Mazzo", 0)); return;
        case engine::ActionKind::kTurnUp:
        case engine::ActionKind::kDiscard: Click(PointOn(action.card)); return;
        case engine::ActionKind::kSelect:
            Click(PointOn(action.card));
            if (action.second != 0) Click(PointOn(action.second));
            return;
    }
}

// Draws one legal action first, then rolls 0 to 19. Rolls 0 and 1 run Undo and Redo, and rolls 2
// to 6 try a stray gesture. Rolls 7 to 19, and any gesture that cannot apply, perform the drawn
// action, so at least 13 rolls in 20 take a legal action.
std::string FullRepaintTest::PlaySomething(std::mt19937& random) {
    const auto roll = [&random](int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random); };
    const std::vector<engine::PlayerAction> actions = engine::LegalActions(G());
    // The action is drawn before the roll on every call, so a given seed always replays the same
    // sequence. With no legal action, some is null.
    const engine::PlayerAction* some = actions.empty() ? nullptr : &actions[roll(static_cast<int>(actions.size()))];
    switch (roll(20)) {
        case 0: Main().RunCommand("mnuUndo"); return "Undo";
        case 1: Main().RunCommand("mnuRedo"); return "Redo";
        case 2:
        case 3:
            if (some == nullptr || some->kind != engine::ActionKind::kMove) break;
            Drag(PointOn(some->card), Nowhere());
            return "card " + std::to_string(some->card) + " dropped nowhere";
        case 4:
            if (some == nullptr || some->card == 0) break;
            DoubleClick(PointOn(some->card));
            return "a double click on card " + std::to_string(some->card);
        case 5:
            if (some == nullptr || some->card == 0) break;
            Press(PointOn(some->card), Qt::RightButton);
            Release(PointOn(some->card), Qt::RightButton);
            return "a right click on card " + std::to_string(some->card);
        case 6: {
            static constexpr const char* kPiles[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest1", "Fila1", "Appogg1"};
            const std::string name = kPiles[roll(static_cast<int>(std::size(kPiles)))];
            const std::optional<engine::PileRef> pile = engine::ParsePileName(name);
            const QPoint at = PointOnPile(name, pile ? pile->line : 0);
            // A negative coordinate means no point was found, and that roll falls through to the
            // legal action.
            if (at.x() < 0 || at.y() < 0) break;
            Click(at);
            return "a click on " + name;
        }
        default: break;
    }
    // An empty return tells the caller that nothing was done.
    if (some == nullptr) return {};
    Perform(*some);
    return engine::ActionText(*some);
}

// Grabs the main window from the primary screen and the off-screen table buffer, both as RGB32 so
// their pixel values compare directly. The table region is the window minus its child widgets, the
// only part where the screen should show the buffer.
TablePictures FullRepaintTest::Pictures() {
    TablePictures pictures;
    pictures.screen =
        QGuiApplication::primaryScreen()->grabWindow(Main().winId()).toImage().convertToFormat(QImage::Format_RGB32);
    pictures.buffer = program->Table().Buffers().TableBuffer().Image().convertToFormat(QImage::Format_RGB32);
    pictures.table = QRegion(Main().rect()) - Main().childrenRegion();
    return pictures;
}

void FullRepaintTest::RepaintAsThePlayerDoes() {
    // Without the answer the dialog would wait for a player.
    ASSERT_EQ(platform::Application::Instance(), &program->Application());
    // Opening the options first requires that the running application is this program's and that
    // its hook is set. Cancelling the options redraws the whole table, and processEvents lets that
    // repaint reach the screen.
    ASSERT_TRUE(program->Application().ShowHook());
    Main().RunCommand("mnuCustomize");
    QCoreApplication::processEvents();
}

// Makes three comparisons, each over its own region. First, the screen before against the buffer
// rows starting at the scroll position, over the table region only. Second, the screen before
// against the screen after. Third, the whole buffer before against after. Any difference returns a
// report headed by what.
std::string FullRepaintTest::DifferenceFromFullRepaint(const std::string& what) {
    QCoreApplication::processEvents();
    const TablePictures before = Pictures();
    RepaintAsThePlayerDoes();
    const TablePictures after = Pictures();
    // The screen against the off-screen table it shows (from row S).
    QImage shownRows = before.buffer.copy(0, Main().ScrollPosition(), before.screen.width(), before.screen.height());
    const std::string text = Describe("screen against the off-screen table", Compare(before.screen, shownRows, before.table)) +
                             Describe("screen against the full repaint", Compare(before.screen, after.screen, after.table)) +
                             Describe("off-screen table against the full repaint",
                                      Compare(before.buffer, after.buffer, QRegion(before.buffer.rect())));
    if (text.empty()) return {};
    // When the shots environment variable names a folder, the before and after images and
    // white-on-black difference masks are saved there under a numbered stem.
    if (const char* shots = std::getenv("CORVANET_TEST_SHOTS")) {
        const QDir dir(QString::fromLocal8Bit(shots));
        // The counter is static, so it keeps counting across calls and tests in one process: the
        // first failing call writes 001-screen.png, the next 002-screen.png.
        static int shot = 0;
        const QString stem = dir.filePath(QString("%1-").arg(++shot, 3, 10, QChar('0')));
        before.screen.save(stem + "screen.png");
        after.screen.save(stem + "repainted.png");
        before.buffer.save(stem + "buffer.png");
        DifferenceMask(before.screen, after.screen).save(stem + "screen-diff.png");
        DifferenceMask(before.buffer, after.buffer).save(stem + "buffer-diff.png");
    }
    return "after " + what + ":\n" + text;
}

}  // namespace shell_test

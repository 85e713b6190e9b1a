/*
 * Builds the program's services and walks start-up through its steps, then runs the event loop.
 * Program::Parts owns every platform service and points engine::Services at them; ProgramOptions
 * may replace the clock, message boxes, dialogs, desktop shell, process and sound player. Run
 * creates the globals, shows the splash, loads the start-up sounds through the splash's library,
 * and creates the main window. It then restores the window's placement, gives it its game chooser
 * and frees the splash. Each step is reported through onStep. The destructor takes things down in
 * reverse, ending with the window and then the globals.
 */
#include "shell/program.h"

#include <QCoreApplication>
#include <QPointer>

#include "bars/menus/sub_menu_window.h"
#include "engine/base/text_utils.h"
#include "engine/files/preference_file.h"
#include "engine/files/required_files.h"
#include "engine/files/write_failure_notice.h"
#include "engine/ports/services.h"
#include "engine/session/advice.h"
#include "engine/startup/globals.h"
#include "engine/state/game.h"
#include "platform/core/clock.h"
#include "platform/core/paths.h"
#include "platform/core/process.h"
#include "platform/core/random.h"
#include "platform/qt/application.h"
#include "platform/qt/cursors.h"
#include "platform/qt/desktop.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/resource_bundle.h"
#include "platform/qt/screen_cursor.h"
#include "platform/qt/sound_player.h"
#include "platform/qt/system_sounds_qt.h"
#include "shell/advanced_form.h"
#include "shell/dialogs.h"
#include "shell/help_viewer.h"
#include "shell/main_form.h"
#include "shell/splash_form.h"
#include "shell/table_parts.h"

namespace shell {

namespace {

// The resource library file, resolved against the program folder and opened on its own for the
// splash.
constexpr std::string_view kLibraryName = "QND.RGF";
// Run returns this when the main window could not load the table.
constexpr int kFailureStatus = 1;

// Waits of the game shown as they happen: the frame a card slide has just drawn reaches
// the screen before the wait that holds it.
class FrameClock : public platform::IClock {
public:
    // Forwards every call to the wrapped clock; only the two waits call the hook first.
    explicit FrameClock(platform::IClock& clock) : m_clock(clock) {}
    // Set only once the main window exists; until then, waits simply wait.
    void SetBeforeWait(std::function<void(std::uint32_t)> show) { m_show = std::move(show); }

    std::uint32_t TickCount() override { return m_clock.TickCount(); }
    // Example: Delay(5) hands 5 to the hook, then waits 5 ms. PresentFrame may hold the frame back
    // when one was shown less than kFrameMs ago and the wait is shorter than that.
    void Delay(std::uint32_t milliseconds) override {
        if (m_show) m_show(milliseconds);
        m_clock.Delay(milliseconds);
    }
    void DelayProcessing(std::uint32_t milliseconds) override {
        if (m_show) m_show(milliseconds);
        m_clock.DelayProcessing(milliseconds);
    }
    double Now() override { return m_clock.Now(); }
    std::uint32_t MillisecondsSinceMidnightUtc() override { return m_clock.MillisecondsSinceMidnightUtc(); }

private:
    platform::IClock& m_clock;
    std::function<void(std::uint32_t)> m_show;
};

// Lets the engine ask for advice through the program's dialogs.
class AdviceBox : public engine::IAdviceBox {
public:
    explicit AdviceBox(IDialogs& dialogs) : m_dialogs(dialogs) {}
    bool ShowAdvice(const std::string& text, int page) override { return m_dialogs.ShowAdvice(text, page); }

private:
    IDialogs& m_dialogs;
};

}  // namespace

// The members are built in declaration order, and the initialisers depend on it: dialogs comes
// before advice, and frameClock, library, paths and random all come before table. The table's file
// check reads services only when it is called.
struct Program::Parts {
    explicit Parts(ProgramOptions opts)
        : options(std::move(opts)),
          paths(options.programFolder),
          messageBoxes(std::string(engine::kProductName)),
          dialogs(options.dialogs != nullptr ? *options.dialogs : noDialogs),
          advice(dialogs),
          frameClock(options.clock != nullptr ? *options.clock : systemClock),
          cursor([this](int id) { return cursorTable.Cursor(id); }),
          table(TableServices{library, paths, Clock(), Messages(), random,
                              [this](const std::filesystem::path& file) {
                                  return engine::RequireImageFile(services, file);
                              }}) {
        // The system clock's waits go through Qt's event processing, so events are handled while
        // the game waits.
        systemClock.SetEventPump([] { QCoreApplication::processEvents(); });
        systemClock.SetEventWait([](std::uint32_t milliseconds) { platform::Application::WaitForMessages(milliseconds); });
        // services points into Parts itself, which Program holds on the heap for its whole life,
        // so the pointers do not move.
        services.clock = &Clock();
        services.random = &random;
        services.messages = &Messages();
        // Each service that the options can replace falls back to the real one when the option is
        // null.
        services.shell = options.shell != nullptr ? options.shell : &shellOpen;
        services.process = options.process != nullptr ? options.process : &exitProcess;
        services.paths = &paths;
        services.resources = &library;
        services.sound = options.sound != nullptr ? options.sound : &soundPlayer;
        services.cursors = &cursorTable;
        services.fonts = &fonts;
        services.advice = &advice;
        services.tableGlobals = &table;
        services.help = &help;
        engine::InstallWriteFailureNotice(paths, Messages());
    }

    // The real clock shows each frame before it waits; a test's clock does not wait.
    platform::IClock& Clock() { return options.clock != nullptr ? *options.clock : frameClock; }
    platform::IMessages& Messages() { return options.messages != nullptr ? *options.messages : messageBoxes; }
    // Reports a start-up step to the options' hook, when one is set.
    void Step(StartupStep step) {
        if (options.onStep) options.onStep(step);
    }

    ProgramOptions options;
    platform::PathResolver paths;
    platform::SystemClock systemClock;
    platform::RandomGenerator random;
    platform::MessageBoxes messageBoxes;
    platform::ExitProcess exitProcess;
    platform::DesktopShellOpen shellOpen;
    platform::ResourceBundle library;
    platform::SoundPlayer soundPlayer;
    platform::CursorTable cursorTable;
    platform::FontCatalog fonts;
    NoDialogs noDialogs;
    IDialogs& dialogs;
    AdviceBox advice;
    HelpViewer help;
    FrameClock frameClock;
    platform::Application application;
    platform::ScreenCursor cursor;
    engine::Services services;
    TableParts table;
    std::unique_ptr<engine::Game> game;
    // A QPointer turns null when the splash is deleted, so Splash() and the destructor see that it
    // has already gone.
    QPointer<TfrmSplashForm> splash;
    std::unique_ptr<TfrmMain> main;
    std::unique_ptr<platform::SystemSounds> menuSounds;
};

Program::Program(ProgramOptions options) : m_parts(std::make_unique<Parts>(std::move(options))) {}

Program::~Program() {
    // System sounds are uninstalled only if Run installed them. The window is destroyed before
    // FreeGlobals, because it uses the game state.
    if (m_parts->menuSounds) platform::InstallSystemSounds(nullptr);
    bars::TcbBarSubMenuControl::SetRandomGenerator(nullptr);
    if (m_parts->splash) delete m_parts->splash;
    m_parts->main.reset();
    engine::FreeGlobals(m_parts->game);
}

platform::Application& Program::Application() { return m_parts->application; }
platform::ScreenCursor& Program::Cursor() { return m_parts->cursor; }
HelpViewer& Program::Help() { return m_parts->help; }
TableParts& Program::Table() { return m_parts->table; }
TfrmSplashForm* Program::Splash() const { return m_parts->splash; }
TfrmMain* Program::MainWindow() const { return m_parts->main.get(); }
engine::Game* Program::Game() const { return m_parts->game.get(); }

int Program::Run() {
    Parts& p = *m_parts;
    p.cursor.Set(platform::kHourglassCursorId);
    p.Step(StartupStep::kCursor);

    // F1 in a window opens its page of the help file the start-up loader names.
    p.application.SetHelpHandler([&p](int context) { p.help.ShowHelpContext(context); });
    // The table and the dialogs are attached to the new game before anything shows. The font test
    // reads p.game each time it is called.
    p.game = engine::CreateGlobals(p.services);
    p.table.Attach(*p.game);
    p.dialogs.Attach(*p.game, p.table);
    ProcessFontFallback().SetFontTest([&p](std::string_view family) { return p.game->media.FontExists(family); });
    p.Step(StartupStep::kGlobals);

    // The splash reads its pictures from the library before the table loads it.
    platform::ResourceBundle splashLibrary;
    // A library separate from p.library. It stays open until the splash has been deleted, since
    // the splash reads its pictures from it.
    splashLibrary.Open(p.paths.Resolve(kLibraryName));
    p.splash = new TfrmSplashForm(nullptr, &splashLibrary);
    p.application.SetSplash(p.splash);
    p.splash->Show();
    p.splash->Update();
    p.Step(StartupStep::kSplash);

    p.application.ProcessMessages();
    p.Step(StartupStep::kMessages);

    // The table opens the library only in the next step; the splash's copy lends it the
    // splash sound, which could otherwise never be found.
    p.game->media.SetCardLibraryHandle(splashLibrary.IsOpen() ? &splashLibrary : nullptr);
    p.game->media.InitStartupSounds(engine::PreferenceFile(p.paths));
    p.game->media.SetCardLibraryHandle(nullptr);
    p.Step(StartupStep::kSounds);

    // The freeGlobals entry lets the window free the game during its close. No font fallback is
    // passed.
    const MainWindowParts parts{*p.game,
                                p.table,
                                p.application,
                                p.cursor,
                                p.help,
                                p.dialogs,
                                p.library,
                                [&p] { p.help.Command(platform::kHelpFinderCommand, 0); },
                                [&p] { engine::FreeGlobals(p.game); },
                                nullptr};
    // The unique_ptr owns the window from here on. The message boxes then use the window as their
    // owner.
    p.main.reset(p.application.CreateForm<TfrmMain>(parts));
    p.messageBoxes.SetOwner(p.main.get());
    p.Step(StartupStep::kMainWindow);
    // On failure the splash is deleted and the arrow restored here; the destructor takes down the
    // rest.
    if (!p.main->IsLoaded()) {
        // The player has been told what is missing; the process ends with a failure.
        delete p.splash;
        p.cursor.Set(platform::kArrowCursorId);
        return kFailureStatus;
    }
    // A menu animation of the random kind draws from the program's one generator.
    bars::TcbBarSubMenuControl::SetRandomGenerator(&p.random);
    // The menus sound the library's WAVEs of the desktop's event-sound names, where it has them.
    if (p.options.sound == nullptr) {
        // Built only when no sound player was passed in the options.
        p.menuSounds = platform::MakeSystemSounds(p.library, p.soundPlayer);
        platform::InstallSystemSounds(p.menuSounds.get());
    }
    // The hook checks both pointers, because a wait can come after the window's close has freed
    // the globals.
    p.frameClock.SetBeforeWait([&p](std::uint32_t milliseconds) {
        if (p.main && p.game) p.main->PresentFrame(milliseconds);
    });

    p.main->RestoreMainWindow();
    p.Step(StartupStep::kPlacement);
    p.splash->Update();
    p.Step(StartupStep::kSplashUpdate);

    // Until this point mnuOpenClick finds no chooser and does nothing.
    p.main->SetGameChooser(p.dialogs.CreateGameChooser(*p.main));
    p.Step(StartupStep::kChooser);

    p.splash->Update();
    p.splash->Update();
    p.splash->Hide();
    p.Step(StartupStep::kSplashHidden);

    p.main->Update();
    p.splash->Update();
    // The splash is deleted after the main window has painted; its library is closed only once the
    // splash is gone.
    delete p.splash;
    splashLibrary.Close();
    p.Step(StartupStep::kSplashFreed);

    p.cursor.Set(platform::kArrowCursorId);
    p.Step(StartupStep::kArrow);

    // Without runLoop, start-up ends here and returns 0 without entering the event loop.
    if (!p.options.runLoop) return 0;
    // Returns when the event loop ends, and only then is kLoop reported.
    p.application.Run();
    p.Step(StartupStep::kLoop);
    return 0;
}

}  // namespace shell

// corvanet-bars-gallery [--animation none|random|unfold|slide] [--menu PATH] [--layout FILE]
// [--shot OUT.png]: --layout keeps the arrangement in an INI file of its own (by default
// bars-gallery-layout.ini in the user's configuration folder; "" keeps none), which the
// signal SIGUSR1 reads again, whatever window is active then;
// shows the toolbar framework's gallery; --menu opens a menu of the menu bar ("Game", or
// "Game/Recent games" for a sub-menu) with the given opening animation; with --shot it lays
// the gallery out, writes a picture of the whole screen and exits.
#include "tools/bars_gallery/bars_gallery.h"

#include "bars/store/layout_store.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <map>
#include <string>

namespace {

volatile std::sig_atomic_t g_layoutAsked = 0;

extern "C" void AskForLayout(int) { g_layoutAsked = 1; }

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    std::string shot, menu, animation = "none";
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    std::string layout = config.isEmpty() ? std::string() : (config + "/bars-gallery-layout.ini").toStdString();
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--shot") shot = argv[++i];
        else if (option == "--menu") menu = argv[++i];
        else if (option == "--animation") animation = argv[++i];
        else if (option == "--layout") layout = argv[++i];
    }
    const std::map<std::string, bars::TcbBarMenuAnimations> animations{
        {"none", bars::maNone}, {"random", bars::maRandom}, {"unfold", bars::maUnfold}, {"slide", bars::maSlide}};
    if (!animations.contains(animation)) {
        std::fprintf(stderr, "corvanet-bars-gallery: unknown animation %s\n", animation.c_str());
        return 2;
    }
    // A picture shows the gallery as built, whatever a user left in the layout.
    gallery::BarsGallery gallery(shot.empty() ? layout : std::string());
    gallery.SetMenuAnimations(animations.at(animation));
    gallery.Show();
    if (!menu.empty() && !gallery.OpenMenu(menu)) {
        std::fprintf(stderr, "corvanet-bars-gallery: no menu %s\n", menu.c_str());
        return 2;
    }
    if (shot.empty()) {
        std::signal(SIGUSR1, AskForLayout);
        QTimer layoutPoll;
        layoutPoll.callOnTimeout([&gallery] {
            if (!g_layoutAsked) return;
            g_layoutAsked = 0;
            const bool read = bars::ReadLayoutStores(gallery.Manager());
            std::fprintf(stderr, "corvanet-bars-gallery: %s\n", read ? "layout read" : "no layout to read");
        });
        layoutPoll.start(50);
        return QApplication::exec();
    }
    QTimer::singleShot(300, [&] {
        QImage picture;
        if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() == "xcb")
            picture = screen->grabWindow(0).toImage();
        if (picture.isNull()) picture = gallery.Picture();
        if (!picture.save(QString::fromStdString(shot))) {
            std::fprintf(stderr, "corvanet-bars-gallery: cannot write %s\n", shot.c_str());
            QApplication::exit(1);
            return;
        }
        QApplication::exit(0);
    });
    return QApplication::exec();
}

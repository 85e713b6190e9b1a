/*
 * Checks the gallery as it is built and drawn: the top dock area's rows, pixels of its picture, a
 * grouped button's click, menus opened by path, the personalized menu, and how the gallery copes
 * with odd files in place of its layout file. The fixture creates the gallery in its member
 * initializer and shows it in the constructor. It then processes events once, so the floating bars
 * are present before any test runs. Teardown destroys the gallery, flushes deferred deletions and
 * empties the global menu and toolbar window lists. The layout-file test builds its galleries
 * itself and repeats that cleanup after each one.
 */
#include "bars/items/bar_button.h"
#include "bars/links/item_link.h"
#include "bars/links/item_links.h"
#include "bars/manager/bar_manager.h"
#include "bars/toolbars/bar.h"
#include "bars/windows/dock_control.h"
#include "bars/windows/toolbar_window.h"
#include "bars/menus/menu_windows.h"
#include "bars/menus/sub_menu_window.h"
#include "bars/windows/toolbar_windows.h"
#include "platform/core/system_colours.h"
#include "platform/qt/canvas.h"
#include "tools/bars_gallery/bars_gallery.h"
#include "bars/customize/customizing_site.h"
#include "tests/support/fake_services.h"
#include "tests/support/file_oddities.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace bars::testing {
namespace {

class GalleryTest : public ::testing::Test {
public:
    // The gallery member is already constructed when this body runs.
    GalleryTest() {
        gallery->Show();
        // The desktop's answer to the form's request for the activation, which brings the
        // floating bars.
        QCoreApplication::processEvents();
    }
    ~GalleryTest() override {
        gallery.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RemoveMenuWindows();
        RemoveToolbarWindows();
    }
    static TcbBarControl& WindowOf(const TcbBar& bar) { return *dynamic_cast<TcbBarControl*>(bar.ItemLinks().Window()); }
    // Coordinates are in the picture's space, which the tests address as the screen, offsetting by
    // the form's and windows' positions.
    platform::Colour ScreenPixel(int x, int y) {
        QImage picture = gallery->Picture();
        return platform::Canvas(picture).Pixel(x, y);
    }

    std::unique_ptr<gallery::BarsGallery> gallery = std::make_unique<gallery::BarsGallery>();
};

// The top area holds two rows: the main menu alone on row 0, and Standard and Formatting side by
// side on row 1. The menu bar is as wide as the form; the floating bar is its own window with no
// docking style.
TEST_F(GalleryTest, LaysOutTheMenuBarTwoToolbarsOnOneRowAndAFloatingBar) {
    const DockRows& top = DockAreasOf(gallery->Manager()).Area(dsTop)->Rows();
    ASSERT_EQ(top.RowCount(), 2);
    EXPECT_EQ(top.RowIndex(WindowOf(gallery->MainMenu())), 0);
    EXPECT_EQ(top.RowIndex(WindowOf(gallery->Standard())), 1);
    EXPECT_EQ(top.RowIndex(WindowOf(gallery->Formatting())), 1);
    EXPECT_EQ(WindowOf(gallery->MainMenu()).width(), gallery->Form().width());
    EXPECT_TRUE(WindowOf(gallery->Floating()).isWindow());
    EXPECT_EQ(gallery->Floating().DockingStyle(), dsNone);
}

TEST_F(GalleryTest, PictureShowsTheDockedGripAndTheFloatingCaption) {
    const QPoint form = gallery->Form().geometry().topLeft();
    // The enhanced grip of the menu bar: its highlight, 3 pixels in.
    EXPECT_EQ(ScreenPixel(form.x() + 3, form.y() + 10), platform::SystemColour(platform::COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(ScreenPixel(form.x() + 4, form.y() + 10), platform::SystemColour(platform::COLOR_BTNFACE));
    EXPECT_EQ(ScreenPixel(form.x() + 5, form.y() + 10), platform::SystemColour(platform::COLOR_BTNSHADOW));
    const TcbBarControl& floating = WindowOf(gallery->Floating());
    EXPECT_EQ(ScreenPixel(floating.x() + 20, floating.y() + 6), platform::SystemColour(platform::COLOR_ACTIVECAPTION));
    EXPECT_EQ(ScreenPixel(799, 599), platform::Rgb(0, 128, 128));  // the desktop
}

TEST_F(GalleryTest, GroupedButtonsAndClicksGoThroughTheWindows) {
    TcbBar& alignment = gallery->Formatting();
    TcbBarControl& window = WindowOf(alignment);
    // Item 1 of the Formatting bar is the centre-alignment button. Move, press and release reach
    // it through the bar window's handlers.
    const platform::Rect centre = alignment.ItemLinks().Items(1)->ItemRect();
    const platform::Point at{(centre.left + centre.right) / 2, (centre.top + centre.bottom) / 2};
    window.MouseMove(at);
    window.LButtonDown(at);
    window.LButtonUp(at);
    // The buttons are grouped, so pressing the centre one leaves the left one up. The click log
    // holds just that one click.
    EXPECT_TRUE(gallery->Button("btnCentre").Down());
    EXPECT_FALSE(gallery->Button("btnLeft").Down());
    EXPECT_EQ(gallery->Clicks(), (std::vector<std::string>{"btnCentre"}));
}

TEST_F(GalleryTest, OpensMenusAndSubMenusByPathForItsPictures) {
    ASSERT_TRUE(gallery->OpenMenu("Game/Recent games"));
    // The active control is the deepest menu opened, Recent games, and its parent bar window is
    // the Game menu.
    auto* game = dynamic_cast<TcbBarSubMenuControl*>(TCustomcbBarControl::ActiveBarControl()->ParentBarWindow());
    ASSERT_NE(game, nullptr);
    auto* recent = dynamic_cast<TcbBarSubMenuControl*>(TCustomcbBarControl::ActiveBarControl());
    ASSERT_NE(recent, nullptr);
    // The list's eleven entries stand in its place, the chosen one checked.
    ASSERT_EQ(recent->ItemLinks()->ShownLinks().size(), 11u);
    EXPECT_EQ(recent->ItemLinks()->ShownLinks()[1]->Caption(), "&2 Spider");
    // The menu is on the picture: its frame's face-coloured top line.
    const int x = recent->x() + recent->width() / 2;
    EXPECT_EQ(ScreenPixel(x, recent->y()), platform::SystemColour(platform::COLOR_BTNFACE));
    // A path naming no menu returns false.
    EXPECT_FALSE(gallery->OpenMenu("Nowhere"));
}

TEST_F(GalleryTest, ThePersonalizedMenuShowsItsRecentEntriesAndTheExpandRow) {
    ASSERT_TRUE(gallery->OpenMenu("Options"));
    auto* options = dynamic_cast<TcbBarSubMenuControl*>(TCustomcbBarControl::ActiveBarControl());
    ASSERT_NE(options, nullptr);
    // Only three entries are shown, along with the expand row.
    EXPECT_EQ(options->ItemLinks()->ShownLinks().size(), 3u);
    EXPECT_TRUE(options->HasExpandRow());
}

TEST(GalleryLayoutFileTest, NoOddityInPlaceOfTheLayoutFileStopsTheGalleryOrIsReplaced) {
    // Each oddity gets a fresh folder, a fresh captured message log and a gallery created and
    // destroyed in its own scope. The destruction, and with it any saving, happens before the file
    // and the messages are checked.
    for (const test_support::FileOddity oddity : test_support::kFileOddities) {
        SCOPED_TRACE(test_support::NameOf(oddity));
        test_support::TempFolder folder;
        const std::filesystem::path file = folder.Path() / "layout.ini";
        test_support::MakeFileOddity(file, oddity);
        test_support::ScriptedMessages messages;
        // Customizing messages are captured instead of being shown, and are released after the
        // gallery has gone.
        SetCustomizingMessages(&messages);
        {
            gallery::BarsGallery shown(file.string());
            shown.Show();
            // Nothing was read: the gallery shows its bars as built.
            EXPECT_TRUE(shown.Standard().Visible());
            EXPECT_TRUE(shown.Floating().Visible());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RemoveMenuWindows();
        RemoveToolbarWindows();
        SetCustomizingMessages(nullptr);
        // Whatever was put in place of the layout file stays as it was after the gallery has read
        // and saved.
        EXPECT_TRUE(test_support::IsFileOddityIntact(file, oddity));
        // Unreadable: told once as it was read and once as it could not be saved.
        const std::size_t told = test_support::CannotBeRead(oddity) ? 2 : 0;
        EXPECT_EQ(messages.Count(test_support::MessageEvent::Kind::Error), told);
        // When the oddity can be read, the saving goes through to its dangling target, which ends
        // up as a regular file.
        if (!test_support::CannotBeRead(oddity)) {
            EXPECT_TRUE(std::filesystem::is_regular_file(test_support::DanglingTarget(file)));
        }
    }
}

}  // namespace
}  // namespace bars::testing

#include "platform/qt/image_list.h"
#include "tests/bars/windows_fixture.h"

namespace bars::testing {
namespace {

// A strip of `count` 16 x 16 images: a blue square on magenta.
QImage Strip(int count) {
    QImage strip(16 * count, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    for (int i = 0; i < count; ++i)
        for (int y = 4; y < 12; ++y)
            for (int x = 4; x < 12; ++x) strip.setPixel(16 * i + x, y, qRgb(0, 0, 255));
    return strip;
}

// The manager's image list filled, emptied and replaced while bars show its images.
class ManagerImagesTest : public WindowsTest {
public:
    ManagerImagesTest() {
        manager->SetStyle(bmsStandard);
        manager->SetImages(&images);
        auto& deal = NewItem("btnDeal");
        deal.SetCaption("Deal");
        deal.SetImageIndex(0);
        Link(tools.ItemLinks(), deal);
        tools.SetDockingStyle(dsTop);
        tools.SetVisible(true);
    }
    int ButtonWidth() const { return tools.ItemLinks().Items(0)->ItemRect().Width(); }
    // Whether the blue of the image shows in the middle of the button.
    bool ShowsImage() const {
        const TcbBarControl& window = WindowOf(tools);
        const platform::Rect r = tools.ItemLinks().Items(0)->ItemRect();
        const QPoint centre((r.left + r.right) / 2 + window.Insets().left, (r.top + r.bottom) / 2 + window.Insets().top);
        return window.Surface().pixelColor(centre) == QColor(0, 0, 255);
    }

    platform::ImageList images{16, 16};
    TcbBar& tools = NewBar("Tools");
};

TEST_F(ManagerImagesTest, ButtonsFollowWhatTheListHoldsAsTheyFollowANewList) {
    // Without an image the button shows its caption.
    const int captionWidth = ButtonWidth();
    EXPECT_GT(captionWidth, manager->ButtonWidth());
    EXPECT_FALSE(ShowsImage());
    images.AddStrip(Strip(2), platform::Rgb(255, 0, 255));
    EXPECT_EQ(ButtonWidth(), manager->ButtonWidth());
    EXPECT_TRUE(ShowsImage());
    images.Clear();
    EXPECT_EQ(ButtonWidth(), captionWidth);
    EXPECT_FALSE(ShowsImage());
    platform::ImageList other(16, 16);
    other.AddStrip(Strip(1), platform::Rgb(255, 0, 255));
    images = other;
    EXPECT_EQ(ButtonWidth(), manager->ButtonWidth());
    EXPECT_TRUE(ShowsImage());
}

}  // namespace
}  // namespace bars::testing

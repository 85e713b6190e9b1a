/*
 * Tests the game chooser dialog against a list of games, pictures and preferences provided by the
 * dialog fixture. ShowChooser builds the form once, keeps it in m_chooser and shows it modally; a
 * callback given to AnswerModal runs the test's player code while the form is up, and the result
 * argument is what the modal show returns. Because the form is kept, a second show in the same
 * test finds the tree as the first one left it. Tests cover the tree's content and sort order, the
 * selection restored from preferences, the description labels, the drawn preview, and what OK,
 * Cancel and Rules store or report.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QTest>

#include "engine/files/preference_keys.h"
#include "engine/model/preference_fields.h"
#include "platform/qt/controls.h"
#include "platform/qt/image_control.h"
#include "platform/qt/input_controls.h"
#include "platform/qt/tree_view.h"
#include "shell/chooser/open_game_form.h"
#include "tests/shell/dialog_fixture.h"

namespace {

using engine::fields::kGame;
using engine::kSectionPreference;
using platform::TreeView;
using test_support::MessageEvent;

class ChooserTest : public shell_test::DialogTest {
protected:
    ChooserTest() {
        // Games are listed out of name order so the tree's sorting is tested; the kGame field "1"
        // makes Klondike the current game.
        UseGames({shell_test::ChooserGame(3, "Yukon"), shell_test::ChooserGame(1, "Klondike"),
                  shell_test::ChooserGame(7, "Canfield", 2), shell_test::ChooserGame(5, "FreeCell", 99)});
        SetField(kGame, "1");
        // The top-left pixel's colour is left out.
        QImage preview = shell_test::SolidImage(100, 50, qRgb(200, 10, 10));
        preview.setPixel(0, 0, qRgb(0, 0, 255));
        preview.setPixel(50, 25, qRgb(0, 0, 255));
        // The preview picture is registered under this name; its blue pixels stand out from the
        // red so checks can tell which source pixels reach the drawn preview.
        AddPicture("GAME0001", preview);
        // A solid difficulty picture, so any pixel read back from imgDifficult must equal qRgb(1,
        // 2, 3).
        AddPicture("PROG_DIFF_HARD", shell_test::SolidImage(80, 10, qRgb(1, 2, 3)));
    }

    // The chooser shown once; the player's part runs while it is up.
    shell::TfrmOpenGame& ShowChooser(std::function<void(shell::TfrmOpenGame&)> player, int result = platform::kModalOk) {
        if (!m_chooser) m_chooser = std::make_unique<shell::TfrmOpenGame>(Context(), nullptr);
        // player is captured by reference, which holds because the callback only runs during the
        // ShowModal call below, while this frame is still live.
        AnswerModal([&player](platform::Form& form) { player(static_cast<shell::TfrmOpenGame&>(form)); }, result);
        m_chooser->ShowModal();
        return *m_chooser;
    }

    static TreeView& Tree(shell::TfrmOpenGame& chooser) { return *chooser.Control<TreeView>("trvGames"); }
    static std::string LabelText(shell::TfrmOpenGame& chooser, const char* name) {
        return chooser.Control<platform::Label>(name)->Caption();
    }
    // The values used here are game numbers and -30, the value of the folder node.
    static void Select(shell::TfrmOpenGame& chooser, int value) { Tree(chooser).Select(Tree(chooser).FindNode(value)); }
    static void Click(shell::TfrmOpenGame& chooser, const char* button) {
        chooser.Control<platform::Button>(button)->click();
    }

    std::unique_ptr<shell::TfrmOpenGame> m_chooser;
};

// With one folder, the names must come out sorted, the folder expanded and Klondike (state index
// 1) selected.
TEST_F(ChooserTest, OpensOnAllGamesSortedByNameWithTheCurrentGameSelected) {
    ShowChooser([](shell::TfrmOpenGame& chooser) {
        TreeView& tree = Tree(chooser);
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        TreeView::Node* folder = tree.topLevelItem(0);
        EXPECT_EQ(TreeView::Text(folder), "All games (alphabetically)");
        std::vector<std::string> names;
        for (int i = 0; i < folder->childCount(); ++i) names.push_back(TreeView::Text(folder->child(i)));
        EXPECT_EQ(names, (std::vector<std::string>{"Canfield", "FreeCell", "Klondike", "Yukon"}));
        EXPECT_EQ(TreeView::StateIndex(tree.Selected()), 1);
        EXPECT_TRUE(folder->isExpanded());
        // A game of an unknown type has no icon.
        EXPECT_EQ(TreeView::ImageIndex(folder->child(1)), -1);
        EXPECT_NE(TreeView::ImageIndex(folder->child(0)), TreeView::ImageIndex(folder->child(2)));
    });
}

// "bristol" has to sort between "Aces Up" and "Klondike", so the order must ignore letter case;
// the unknown tree number -555 leaves the folder unfilled when the dialog opens.
TEST_F(ChooserTest, NamesSortAsThePlayerReadsThemAndADoubleClickChoosesAGame) {
    UseGames({shell_test::ChooserGame(3, "Yukon"), shell_test::ChooserGame(4, "bristol"),
              shell_test::ChooserGame(1, "Klondike"), shell_test::ChooserGame(6, "Aces Up")});
    WritePreferences("[Preference]\nGame_TreeNum=-555\n");
    shell::TfrmOpenGame& chooser = ShowChooser([this](shell::TfrmOpenGame& shown) {
        TreeView& tree = Tree(shown);
        TreeView::Node* folder = tree.topLevelItem(0);
        // Selecting the folder fills it, as opening it does.
        tree.Select(folder);
        std::vector<std::string> names;
        for (int i = 0; i < folder->childCount(); ++i) names.push_back(TreeView::Text(folder->child(i)));
        EXPECT_EQ(names, (std::vector<std::string>{"Aces Up", "bristol", "Klondike", "Yukon"}));
        // On a folder a double click only opens or closes it.
        emit tree.itemDoubleClicked(folder, 0);
        EXPECT_FALSE(shown.IsOk());
        // A double click on the folder must neither accept the dialog nor show an information
        // message.
        EXPECT_TRUE(fake.Messages().Texts(MessageEvent::Kind::Info).empty());
        tree.Select(folder->child(1));
        emit tree.itemDoubleClicked(folder->child(1), 0);
    });
    EXPECT_TRUE(chooser.IsOk());
    // State index 4 is "bristol", and its name is written to preferences when the dialog is
    // accepted.
    EXPECT_EQ(TreeView::StateIndex(chooser.SelectedNode()), 4);
    EXPECT_EQ(Preference(kSectionPreference, "Game_Name"), "bristol");
}

TEST_F(ChooserTest, AnUnknownFolderLeavesTheTreeClosedWithNothingSelected) {
    // An unknown tree number opens the dialog with the folder closed, holding only the "nil"
    // placeholder child, and with OK disabled because nothing is selected.
    WritePreferences("[Preference]\nGame_TreeNum=-555\n");
    ShowChooser([](shell::TfrmOpenGame& chooser) {
        TreeView::Node* folder = Tree(chooser).topLevelItem(0);
        EXPECT_EQ(Tree(chooser).Selected(), nullptr);
        EXPECT_FALSE(folder->isExpanded());
        EXPECT_EQ(TreeView::Text(folder->child(0)), "nil");
        EXPECT_FALSE(chooser.Control<platform::Button>("btnOK")->isEnabled());
        // Opening the folder fills it; nothing gets selected.
        Tree(chooser).Expand(folder);
        // Expanding replaces the placeholder with the four games, and the selection stays empty.
        EXPECT_EQ(folder->childCount(), 4);
        EXPECT_EQ(Tree(chooser).Selected(), nullptr);
    });
}

// Also on the screen, once the window has the keyboard and the tree the focus, and until
// the player moves in it.
TEST_F(ChooserTest, AnUnknownFolderStaysClosedWithNothingSelectedWhenTheTreeHasTheFocus) {
    WritePreferences("[Preference]\nGame_TreeNum=-555\n");
    // Built directly and shown without a modal answer, so the window can really become active and
    // the tree can hold the focus.
    shell::TfrmOpenGame chooser(Context(), nullptr);
    chooser.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    TreeView& tree = Tree(chooser);
    ASSERT_TRUE(tree.hasFocus());
    TreeView::Node* folder = tree.topLevelItem(0);
    EXPECT_EQ(tree.Selected(), nullptr);
    EXPECT_FALSE(folder->isExpanded());
    EXPECT_EQ(TreeView::Text(folder->child(0)), "nil");
    EXPECT_FALSE(chooser.Control<platform::Button>("btnOK")->isEnabled());
    // A real key press must still reach the tree: Down selects the folder, its first item.
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(tree.Selected(), folder) << "the keys still reach the tree";
}

// The preview's switch lies in the description and goes with it on a folder.
TEST_F(ChooserTest, PreviewIsPartOfTheDescriptionAndHiddenWithItOnAFolder) {
    ShowChooser([](shell::TfrmOpenGame& chooser) {
        // The form is shown inside the answer because isVisible is false for a child of a hidden
        // window; it is hidden again before the answer returns.
        chooser.show();
        auto* preview = chooser.Control<platform::CheckBox>("chkPreview");
        EXPECT_TRUE(chooser.Control<QWidget>("pnlDescGame")->isAncestorOf(preview));
        EXPECT_TRUE(preview->isVisible());
        // Selecting the folder (-30) hides the description together with its preview switch, and
        // selecting Canfield (7) brings both back.
        Select(chooser, -30);
        EXPECT_FALSE(preview->isVisible());
        Select(chooser, 7);
        EXPECT_TRUE(preview->isVisible());
        chooser.hide();
    });
}

// The labels describe Klondike, the game selected on opening.
TEST_F(ChooserTest, DescribesTheSelectedGame) {
    ShowChooser([](shell::TfrmOpenGame& chooser) {
        EXPECT_EQ(LabelText(chooser, "lblGameName"), "Klondike");
        EXPECT_EQ(LabelText(chooser, "lblDecks"), "1");
        EXPECT_EQ(LabelText(chooser, "lblRedeal"), "0");
        EXPECT_EQ(LabelText(chooser, "lblGameTime"), "Medium");
        EXPECT_EQ(LabelText(chooser, "lblDiffRules"), "Hard");
        EXPECT_EQ(LabelText(chooser, "lblSkill"), "Mostly chance");
        EXPECT_EQ(LabelText(chooser, "lblDiffWin"), "Very high (about 9 in 10)");
        EXPECT_EQ(chooser.Control<platform::Image>("imgDifficult")->Picture().Image().pixel(5, 5), qRgb(1, 2, 3));
        // The preview lies centred at the top on the gradient.
        const QImage& preview = chooser.Control<platform::Image>("imgGame")->Picture().Image();
        // The preview is drawn centred horizontally in a wider picture, so column 150 shows it
        // while column 20, outside it, shows the background.
        EXPECT_EQ(preview.pixel(150, 10), qRgb(200, 10, 10));
        EXPECT_NE(preview.pixel(20, 10), qRgb(200, 10, 10));
        EXPECT_EQ(QColor(preview.pixel(150, 25)).blue(), 0);
        // The gradient behind the preview ends in black at its bottom row, 184.
        EXPECT_EQ(preview.pixel(20, 184), qRgb(0, 0, 0));
    });
}

TEST_F(ChooserTest, ClearingPreviewBlanksThePictureAndIsStoredOnlyByOk) {
    ShowChooser([this](shell::TfrmOpenGame& chooser) {
        // Clearing the switch replaces the preview with a plain green background, so the red at
        // column 150 disappears.
        chooser.Control<platform::CheckBox>("chkPreview")->Click();
        const QImage& preview = chooser.Control<platform::Image>("imgGame")->Picture().Image();
        EXPECT_NE(preview.pixel(150, 10), qRgb(200, 10, 10));
        EXPECT_EQ(QColor(preview.pixel(150, 1)).red(), 0);
        EXPECT_GT(QColor(preview.pixel(150, 1)).green(), 100);
        // The preference is still "(none)" while the dialog is up; it is written only when OK is
        // clicked.
        EXPECT_EQ(Preference(kSectionPreference, "Open_Preview_Game"), "(none)");
        Click(chooser, "btnOK");
    });
    EXPECT_EQ(Preference(kSectionPreference, "Open_Preview_Game"), "N");
}

TEST_F(ChooserTest, LowColourDisplaysGetASolidPreviewBackground) {
    // With 256 colours the background is a solid qRgb(0, 128, 0) instead of the gradient, the same
    // at the top and bottom rows.
    host.colours = 256;
    ShowChooser([](shell::TfrmOpenGame& chooser) {
        const QImage& preview = chooser.Control<platform::Image>("imgGame")->Picture().Image();
        EXPECT_EQ(preview.pixel(20, 1), qRgb(0, 128, 0));
        EXPECT_EQ(preview.pixel(20, 184), qRgb(0, 128, 0));
    });
}

// OK stores the game's number and name together with the number of its folder (-30), and asks the
// host to redraw the selection line.
TEST_F(ChooserTest, OkRemembersTheGameAndItsFolder) {
    shell::TfrmOpenGame& chooser = ShowChooser([](shell::TfrmOpenGame& shown) {
        Select(shown, 7);
        Click(shown, "btnOK");
    });
    EXPECT_TRUE(chooser.IsOk());
    EXPECT_EQ(TreeView::StateIndex(chooser.SelectedNode()), 7);
    EXPECT_EQ(Preference(kSectionPreference, "Game"), "7");
    EXPECT_EQ(Preference(kSectionPreference, "Game_Name"), "Canfield");
    EXPECT_EQ(Preference(kSectionPreference, "Game_TreeNum"), "-30");
    EXPECT_TRUE(host.Called("RedrawSelectionLine"));
    // The tree stays as the player left it for the next show.
    ShowChooser([](shell::TfrmOpenGame& shown) {
        EXPECT_EQ(TreeView::StateIndex(Tree(shown).Selected()), 7);
        Click(shown, "btnCancel");
    });
}

TEST_F(ChooserTest, OkAndRulesOnAFolderOnlyExplain) {
    // On the folder, OK and Rules only show information messages and open no help; Rules opens
    // help only once a game (Yukon, 3) is selected.
    shell::TfrmOpenGame& chooser = ShowChooser([this](shell::TfrmOpenGame& shown) {
        Select(shown, -30);
        shown.Control<platform::Button>("btnOK")->setEnabled(true);  // a double click on the folder reaches OK
        Click(shown, "btnOK");
        shown.Control<platform::Button>("btnRules")->setEnabled(true);
        Click(shown, "btnRules");
        EXPECT_EQ(fake.Messages().Texts(MessageEvent::Kind::Info),
                  (std::vector<std::string>{"Open a game", "Select a game"}));
        EXPECT_TRUE(help.contexts.empty());
        Select(shown, 3);
        Click(shown, "btnRules");
        EXPECT_EQ(help.contexts, (std::vector<int>{3003}));
    });
    // Since OK on the folder did not accept, the dialog ends not OK and no game number is stored.
    EXPECT_FALSE(chooser.IsOk());
    EXPECT_EQ(Preference(kSectionPreference, "Game"), "(none)");
}

TEST_F(ChooserTest, TheFolderPictureIsReadWhenAFolderIsFirstShown) {
    // The folder picture is not loaded when the dialog opens on a game; it is read the first time
    // a folder is selected.
    AddPicture("PIC_CHOOSER", shell_test::SolidImage(300, 185, qRgb(7, 8, 9)));
    ShowChooser([](shell::TfrmOpenGame& shown) {
        const platform::Bitmap& picture = shown.Control<platform::Image>("imgFolder")->Picture();
        EXPECT_TRUE(picture.IsEmpty());
        Select(shown, -30);
        ASSERT_FALSE(picture.IsEmpty());
        EXPECT_EQ(picture.Image().pixel(299, 184), qRgb(7, 8, 9));
        Click(shown, "btnCancel");
    });
}

TEST_F(ChooserTest, ChoosingAGameKeepsThePlayerWhoIsPlaying) {
    // The player named in the kUserDefault field must come back as the chosen player after OK.
    SetField(engine::fields::kUserDefault, "Ann");
    shell::TfrmOpenGame& chooser = ShowChooser([](shell::TfrmOpenGame& shown) { Click(shown, "btnOK"); });
    EXPECT_EQ(chooser.ChosenPlayer(), "Ann");
}

TEST_F(ChooserTest, CancelWithNoGameEverChosenDisablesTheGameCommands) {
    // A kGame of -1 means no game was ever chosen; cancelling then must leave the game commands
    // disabled, checked here through the undo button command.
    SetField(kGame, "-1");
    ShowChooser([](shell::TfrmOpenGame& shown) { Click(shown, "btnCancel"); });
    EXPECT_FALSE(m_chooser->IsOk());
    EXPECT_FALSE(shellPort.IsCommandEnabled(engine::ShellCommand::kUndoButton));
}

}  // namespace

/*
 * Tests platform::IniFile, which reads a settings file and rewrites it on each write, and
 * platform::IniValues, which reads a file once when it is built. Each test writes raw text to
 * Data/cfg.dat in a temporary folder, opens it, and checks both the reads and the exact bytes the
 * file holds after each write. Names match regardless of case and the first copy of a section or
 * key wins. Comments, odd lines and the file's line-end style are kept, junk is tolerated and
 * RemoveDamage can strip it. Writes that would break the line layout or cannot reach the disk
 * return false and leave the file unchanged.
 */
#include "platform/core/ini_file.h"

#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::IniFile;
using test_support::TempFolder;
using Lines = std::vector<std::string>;

class IniFileTest : public ::testing::Test {
protected:
    // Writes the text first, so the IniFile opened on the path sees that content.
    IniFile Make(std::string_view content) {
        m_folder.WriteFile("Data/cfg.dat", content);
        return IniFile(Path());
    }
    fs::path Path() const { return m_folder.Path() / "Data" / "cfg.dat"; }
    std::string Content() const { return m_folder.ReadFile("Data/cfg.dat"); }

    TempFolder m_folder;
};

// Opening a missing path neither fails nor creates the file, and every read returns its default.
TEST_F(IniFileTest, MissingFileReadsAsEmpty) {
    const IniFile ini(Path());
    EXPECT_EQ(ini.ReadString("Preference", "Card_Size", "B"), "B");
    EXPECT_EQ(ini.ReadInteger("Parameters", "Run_Exe", 0), 0);
    EXPECT_TRUE(ini.ReadYesNo("Preference", "ConfirmQuit", true));
    EXPECT_FALSE(ini.SectionExists("Preference"));
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(IniFileTest, SectionsAndKeysMatchIgnoringCase) {
    const IniFile ini = Make("[Preference]\r\nCard_Size=L\r\n[Users]\r\nUser001=Anna\r\n");
    EXPECT_EQ(ini.ReadString("PREFERENCE", "card_size", "B"), "L");
    EXPECT_EQ(ini.ReadString("users", "USER001", ""), "Anna");
    EXPECT_TRUE(ini.ValueExists("preference", "CARD_SIZE"));
    // A key is looked up only inside its own section.
    EXPECT_FALSE(ini.ValueExists("Users", "Card_Size"));
    EXPECT_TRUE(ini.SectionExists("USERS"));
}

TEST_F(IniFileTest, ValuesAreTheTextAfterTheFirstEqualsWithoutTheBlanksAround) {
    const IniFile ini = Make("[S]\n  Key One  = a = b \t\nEmpty=\nBlanks= \t \nToolBar_Large = Y\n");
    // The key is trimmed too, and only the first '=' splits the line, so "a = b" keeps its inner
    // equals sign and blanks.
    EXPECT_EQ(ini.ReadString("S", "Key One", "?"), "a = b");
    EXPECT_EQ(ini.ReadString("S", "Empty", "?"), "");
    EXPECT_EQ(ini.ReadString("S", "Blanks", "?"), "");
    EXPECT_EQ(ini.ReadString("S", "ToolBar_Large", "?"), "Y");
    EXPECT_TRUE(ini.ValueExists("S", "Empty"));
    // Section values come back as the trimmed key and value joined by a single '='.
    EXPECT_EQ(ini.ReadSectionValues("S").front(), "Key One=a = b");
}

TEST_F(IniFileTest, IntegersAndFlags) {
    const IniFile ini = Make(
        "[P]\nRun_Exe=3\nCol=-2147483633\nPadded= 42 \nJunk=12x\nBig=99999999999\nNone=\n"
        "Yes=Y\nNo=N\nLower=y\n");
    EXPECT_EQ(ini.ReadInteger("P", "Run_Exe", 0), 3);
    // -2147483633 fits in 32 bits, so it reads back unchanged.
    EXPECT_EQ(ini.ReadInteger("P", "Col", 0), -2147483633);
    EXPECT_EQ(ini.ReadInteger("P", "Padded", 0), 42);
    // Text that is not wholly a number, is too large for an int, or is empty gives the default.
    EXPECT_EQ(ini.ReadInteger("P", "Junk", 7), 7);
    EXPECT_EQ(ini.ReadInteger("P", "Big", 7), 7);
    EXPECT_EQ(ini.ReadInteger("P", "None", 7), 7);
    EXPECT_TRUE(ini.ReadYesNo("P", "Yes", false));
    EXPECT_FALSE(ini.ReadYesNo("P", "No", true));
    // Only upper-case Y or N counts; "y" returns whichever default is passed.
    EXPECT_TRUE(ini.ReadYesNo("P", "Lower", true));
    EXPECT_FALSE(ini.ReadYesNo("P", "Lower", false));
}

TEST_F(IniFileTest, WriteChangesOnlyItsLineAndKeepsComments) {
    IniFile ini = Make(
        "; settings\r\n[Preference]\r\nGame = 5\r\n; the size\r\nCard_Size=B\r\nodd line\r\n\r\n[Users]\r\n"
        "User001=Anna\r\n");
    ASSERT_TRUE(ini.WriteString("preference", "CARD_SIZE", "L"));
    ASSERT_TRUE(ini.WriteInteger("Preference", "game", 12));
    // "Game = 5" becomes "Game =12": the text up to and including '=' stays and only the value is
    // replaced, while comment and odd lines stay byte for byte.
    EXPECT_EQ(Content(),
              "; settings\r\n[Preference]\r\nGame =12\r\n; the size\r\nCard_Size=L\r\nodd line\r\n\r\n[Users]\r\n"
              "User001=Anna\r\n");
}

TEST_F(IniFileTest, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines) {
    IniFile ini = Make("[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n");
    // The new key goes straight after x=1, ahead of the two blank lines before [B].
    ASSERT_TRUE(ini.WriteYesNo("a", "Flag", true));
    ASSERT_TRUE(ini.WriteYesNo("B", "Other", false));
    EXPECT_EQ(Content(), "[A]\r\nx=1\r\nFlag=Y\r\n\r\n\r\n[B]\r\ny=2\r\nOther=N\r\n");
}

TEST_F(IniFileTest, NewSectionGoesAtTheEndOfTheFile) {
    IniFile ini = Make("[A]\r\nx=1");
    ASSERT_TRUE(ini.WriteString("Parameters", "Run_Exe", "1"));
    // The unterminated last line gets its line end first, then a blank line and the new section.
    EXPECT_EQ(Content(), "[A]\r\nx=1\r\n\r\n[Parameters]\r\nRun_Exe=1\r\n");
    EXPECT_EQ(ini.ReadSections(), (Lines{"A", "Parameters"}));
}

TEST_F(IniFileTest, FirstWriteCreatesTheFileWithWindowsLineEnds) {
    IniFile ini(Path());
    // The folder must exist beforehand; the first write creates only the file.
    fs::create_directories(Path().parent_path());
    ASSERT_TRUE(ini.WriteString("Users", "User001", "Player 1"));
    ASSERT_TRUE(ini.WriteString("Users", "User002", "Player 2"));
    EXPECT_EQ(Content(), "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
}

TEST_F(IniFileTest, MissingFolderMakesTheWriteFail) {
    IniFile ini(m_folder.Path() / "NoSuch" / "cfg.dat");
    // A write does not create missing folders.
    EXPECT_FALSE(ini.WriteString("Users", "User001", "Player 1"));
    EXPECT_FALSE(fs::exists(m_folder.Path() / "NoSuch"));
}

TEST_F(IniFileTest, UnixLineEndsAreKept) {
    IniFile ini = Make("[A]\nx=1\n");
    ASSERT_TRUE(ini.WriteString("A", "y", "2"));
    // The new line takes the file's own line end.
    EXPECT_EQ(Content(), "[A]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, DuplicateSectionsAndKeysFirstWins) {
    IniFile ini = Make("[A]\r\nk=first\r\nk=second\r\n[B]\r\nb=1\r\n[a]\r\nk=third\r\nonly=later\r\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), "first");
    EXPECT_FALSE(ini.ValueExists("A", "only"));
    EXPECT_EQ(ini.ReadSections(), (Lines{"A", "B"}));
    EXPECT_EQ(ini.ReadSection("A"), (Lines{"k"}));

    // Both writes go to the first [A], so "only" is added there although the later [a] holds it.
    ASSERT_TRUE(ini.WriteString("a", "K", "new"));
    ASSERT_TRUE(ini.WriteString("A", "only", "here"));
    EXPECT_EQ(Content(),
              "[A]\r\nk=new\r\nk=second\r\nonly=here\r\n[B]\r\nb=1\r\n[a]\r\nk=third\r\nonly=later\r\n");
}

TEST_F(IniFileTest, ToleratesJunkAndLinesWithoutEquals) {
    // The length argument keeps the bytes after the embedded NUL in the string.
    const std::string junk("\x01\xff\x00garbage\x7f", 11);
    IniFile ini = Make("[A]\r\n" + junk + "\r\nno equals here\r\n[broken\r\n=novalue\r\nk=v\r\n" + junk);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "v");
    EXPECT_EQ(ini.ReadSection("A"), (Lines{"k"}));
    EXPECT_EQ(ini.ReadSections(), (Lines{"A"}));
    ASSERT_TRUE(ini.WriteString("A", "n", "1"));
    // The junk's last byte ends its line as a line break would; every byte stays.
    EXPECT_EQ(Content(), "[A]\r\n" + junk + "\r\nno equals here\r\n[broken\r\n=novalue\r\nk=v\r\n" + junk + "n=1\r\n");
}

// Binary junk before a header on its line and a NUL inside a value cost only their own
// lines: the keys beside them are read, a write finds the section the junk stood before,
// and the repair keeps every key that was read.
TEST_F(IniFileTest, JunkCostsOnlyTheLinesItLiesOn) {
    using namespace std::string_literals;
    // The s suffix makes a std::string, so the NUL inside User002's value reaches the file.
    Make("\x01\x02\xfe\xffjunk[Preference]\r\nUserDefault=Alice\r\n\r\n[Users]\r\nUser001=Alice\r\n"
         "User002=B\0ob\r\nsee [notes]\r\nUser003=Carol\r\n\xfe\xff[Parameters]\r\nRun_Exe=3\r\n"s);
    const platform::IniValues values(Path());
    // Damaged reports the junk, while the keys beside it still read below.
    EXPECT_TRUE(values.Damaged());
    EXPECT_EQ(values.ReadString("Preference", "UserDefault", ""), "Alice");
    // The value is cut at its NUL.
    EXPECT_EQ(values.ReadString("Users", "User002", ""), "B");
    EXPECT_EQ(values.ReadString("Users", "User003", ""), "Carol") << "a plain line ending in brackets is no header";
    EXPECT_EQ(values.ReadInteger("Parameters", "Run_Exe", 0), 3);

    IniFile ini(Path());
    ASSERT_TRUE(ini.WriteString("Preference", "UserDefault", "Bob"));
    EXPECT_EQ(ini.ReadSections(), (Lines{"Preference", "Users", "Parameters"}));
    EXPECT_EQ(Content().find("\r\n[Preference]"), std::string::npos) << "no second section";

    // Junk bytes and the part after the NUL are dropped, while every key and the plain "see
    // [notes]" line are kept.
    ASSERT_TRUE(ini.RemoveDamage());
    EXPECT_EQ(Content(), "[Preference]\r\nUserDefault=Bob\r\n\r\n[Users]\r\nUser001=Alice\r\nUser002=B\r\n"
                         "see [notes]\r\nUser003=Carol\r\n[Parameters]\r\nRun_Exe=3\r\n");
    EXPECT_FALSE(platform::IniValues(Path()).Damaged());
}

TEST_F(IniFileTest, ByteOrderMarkDoesNotHideTheFirstSection) {
    IniFile ini = Make("\xEF\xBB\xBF[Preference]\r\nGame=3\r\n");
    EXPECT_EQ(ini.ReadInteger("Preference", "Game", 0), 3);
    ASSERT_TRUE(ini.WriteInteger("Preference", "Game", 4));
    // The mark stays ahead of the first header when the file is rewritten.
    EXPECT_EQ(Content(), "\xEF\xBB\xBF[Preference]\r\nGame=4\r\n");
}

TEST_F(IniFileTest, ListsSectionsKeysAndValuesInFileOrder) {
    const IniFile ini = Make("[Users]\r\nUser002=Bob\r\n;User000=hidden\r\nUser001=Anna\r\nuser002=dup\r\n[Autoplay]\r\n");
    EXPECT_EQ(ini.ReadSections(), (Lines{"Users", "Autoplay"}));
    // The ';' line is skipped, and user002 matches User002, so it is listed once, at its first
    // place.
    EXPECT_EQ(ini.ReadSection("users"), (Lines{"User002", "User001"}));
    EXPECT_EQ(ini.ReadSectionValues("USERS"), (Lines{"User002=Bob", "User001=Anna"}));
    EXPECT_TRUE(ini.SectionExists("autoplay"));
    // An empty section exists but lists no keys, the same result as a missing section.
    EXPECT_TRUE(ini.ReadSection("Autoplay").empty());
    EXPECT_TRUE(ini.ReadSection("Missing").empty());
}

TEST_F(IniFileTest, EraseSectionRemovesEveryCopyAndKeepsTheRest) {
    IniFile ini = Make("; top\r\n[A]\r\nx=1\r\n\r\n[Autoplay]\r\nGames=2\r\n[a]\r\ny=2\r\n[B]\r\nz=3\r\n");
    ASSERT_TRUE(ini.EraseSection("A"));
    // Both [A] and [a] go, with their keys and the blank line after x=1, and the rest keeps its
    // order.
    EXPECT_EQ(Content(), "; top\r\n[Autoplay]\r\nGames=2\r\n[B]\r\nz=3\r\n");
    EXPECT_FALSE(ini.SectionExists("A"));
    // Erasing an absent section succeeds and leaves the file as it was.
    ASSERT_TRUE(ini.EraseSection("Missing"));
    EXPECT_EQ(Content(), "; top\r\n[Autoplay]\r\nGames=2\r\n[B]\r\nz=3\r\n");
}

TEST_F(IniFileTest, DeleteKeyRemovesItsLinesInTheFirstSection) {
    IniFile ini = Make("[A]\r\nk=1\r\nj=2\r\nK=3\r\n[B]\r\nk=4\r\n");
    ASSERT_TRUE(ini.DeleteKey("a", "k"));
    // Both the k and K lines of the first [A] go, while [B]'s k stays.
    EXPECT_EQ(Content(), "[A]\r\nj=2\r\n[B]\r\nk=4\r\n");
    EXPECT_FALSE(ini.ValueExists("A", "k"));
    EXPECT_EQ(ini.ReadString("B", "k", ""), "4");
    // Deleting an absent key, or a key of an absent section, still returns true.
    EXPECT_TRUE(ini.DeleteKey("A", "missing"));
    EXPECT_TRUE(ini.DeleteKey("Missing", "k"));
}

TEST_F(IniFileTest, RejectsTextThatWouldBreakTheLines) {
    const std::string original = "[A]\r\nk=1\r\n";
    IniFile ini = Make(original);
    EXPECT_FALSE(ini.WriteString("A", "k", "two\r\n[Injected]"));
    EXPECT_FALSE(ini.WriteString("A", "k=x", "1"));
    EXPECT_FALSE(ini.WriteString("A", "", "1"));
    EXPECT_FALSE(ini.WriteString("A", ";k", "1"));
    EXPECT_FALSE(ini.WriteString("A]", "k", "1"));
    EXPECT_FALSE(ini.WriteString("", "k", "1"));
    EXPECT_FALSE(ini.WriteString(" A", "k", "1"));
    // None of the refused writes touched the file.
    EXPECT_EQ(Content(), original);
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFile) {
    // A folder in the file's place can be neither read nor replaced.
    fs::create_directories(m_folder.Path() / "Blocked");
    IniFile blocked(m_folder.Path() / "Blocked");
    EXPECT_FALSE(blocked.WriteString("A", "k", "1"));
    EXPECT_TRUE(fs::is_directory(m_folder.Path() / "Blocked"));

    IniFile ini = Make("[A]\r\nk=1\r\n");
    const fs::path data = Path().parent_path();
    // Making the folder read-only stops the file inside it from being replaced.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = ini.WriteString("A", "k", "2");
    // Write access comes back before any check, so the temporary folder can still be removed
    // whatever the result.
    fs::permissions(data, fs::perms::owner_all);
    if (written) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    EXPECT_EQ(Content(), "[A]\r\nk=1\r\n");
}

TEST_F(IniFileTest, ValuesAreReadOnceAndFollowTheReadRules) {
    Make("; comment\n[A]\nkey=1\nKEY=2\n[a]\nother=3\n[B]\nn= 42 \nflag=N\n");
    const platform::IniValues values(Path());
    // The file changes after the IniValues is built, but the reads below still see the first
    // content.
    m_folder.WriteFile("Data/cfg.dat", "[A]\nkey=changed\n");
    // Names match regardless of case, and key=1 wins over the later KEY=2.
    EXPECT_EQ(values.ReadString("a", "Key", "-"), "1");
    EXPECT_FALSE(values.ValueExists("A", "other")) << "only the first section of a name counts";
    EXPECT_EQ(values.ReadInteger("b", "n", 0), 42);
    EXPECT_FALSE(values.ReadYesNo("B", "flag", true));
    EXPECT_EQ(values.ReadString("C", "key", "default"), "default");
    // A new IniValues reads the changed file.
    EXPECT_EQ(platform::IniValues(Path()).ReadString("A", "key", "-"), "changed");
}

}  // namespace

namespace {

TEST_F(IniFileTest, ReplaceSectionsSwapsEverySectionOfThePrefixInOneWrite) {
    IniFile ini = Make("; top\r\n[Form.Bars.Main]\r\nBarCount=3\r\n[Other]\r\nA=1\r\n[form.bars.Bar2]\r\nRow=1\r\n");
    // Every section whose name starts with "Form.Bars.", in any case, is removed, [form.bars.Bar2]
    // included, and the given sections are appended at the end, each after a blank line.
    ASSERT_TRUE(ini.ReplaceSections("Form.Bars.", {{"Form.Bars.Main", {{"BarCount", "1"}}},
                                                   {"Form.Bars.Bar0", {{"Row", "0"}, {"Caption", "Tools"}}}}));
    EXPECT_EQ(Content(), "; top\r\n[Other]\r\nA=1\r\n\r\n[Form.Bars.Main]\r\nBarCount=1\r\n\r\n[Form.Bars.Bar0]\r\nRow=0\r\n"
                         "Caption=Tools\r\n");
    const std::string before = Content();
    // A value that would split its line fails the whole write.
    EXPECT_FALSE(ini.ReplaceSections("Form.Bars.", {{"Form.Bars.Main", {{"Caption", "a\nb"}}}}));
    // The refused replace left the file as it was.
    EXPECT_EQ(Content(), before);
}

}  // namespace

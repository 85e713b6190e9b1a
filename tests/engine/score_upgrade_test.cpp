/*
 * Tests UpgradeScoreFile, ReadIniSection and SplitTextLines against a temporary data folder
 * supplied by FakeServices. The upgrade rewrites DATA/STAT_SCR.DAT to version 0300. It adds or
 * replaces the [Version] section and pads short record lines to 89 characters before appending "
 * x", keeping the file's line endings. It writes through a temporary file in the same folder that
 * then replaces the original. It also turns "S" values of Cards_Animate and ConfirmQuit in
 * DATA/CFG.DAT into "Y". ScoreFileOps hooks let tests inject failures, then check info messages,
 * file contents and leftover files.
 */
#include "engine/files/score_upgrade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/ini_section.h"
#include "tests/support/fake_services.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::MessageEvent;

// Paths relative to the fake services' folder, used both for writing fixtures and for reading
// results.
constexpr std::string_view kScore = "DATA/STAT_SCR.DAT";
constexpr std::string_view kCfg = "DATA/CFG.DAT";

class ScoreUpgradeTest : public ::testing::Test {
protected:
    void WriteScore(std::string_view content) { m_services.Folder().WriteFile(kScore, content); }
    std::string Score() const { return m_services.Folder().ReadFile(kScore); }
    // Absolute path of the score file, for direct filesystem checks such as existence and
    // permissions.
    fs::path ScorePath() const { return m_services.Folder().Path() / fs::path(std::string(kScore)); }
    // ScoreFileOps::System() supplies the real file operations; tests replace single members to
    // force failures.
    void Upgrade(const ScoreFileOps& ops = ScoreFileOps::System()) { UpgradeScoreFile(m_services.Services(), ops); }
    std::vector<std::string> Infos() { return m_services.Messages().Texts(MessageEvent::Kind::Info); }
    // Sorted file names in DATA, used to prove that no temporary file is left behind.
    std::vector<fs::path> DataFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_services.Folder().Path() / "DATA")) {
            files.push_back(entry.path().filename());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    test_support::FakeServices m_services;
};

// With no score file nothing is created or reported, and CFG.DAT keeps its "S" value too.
TEST_F(ScoreUpgradeTest, MissingScoreFileDoesNothing) {
    m_services.Folder().WriteFile(kCfg, "[Preference]\nCards_Animate=S\n");
    Upgrade();
    EXPECT_FALSE(fs::exists(ScorePath()));
    EXPECT_TRUE(m_services.Messages().Events().empty());
    EXPECT_EQ(m_services.Folder().ReadFile(kCfg), "[Preference]\nCards_Animate=S\n");
}

TEST_F(ScoreUpgradeTest, FileWithoutVersionIsUpgradedAndPadded) {
    WriteScore("01234567890\nplayer line\n\n0\n");
    Upgrade();

    // The 11-character record gets 89 - 11 = 78 spaces and then " x", giving 91 characters.
    const std::string record = "01234567890" + std::string(89 - 11, ' ') + " x";
    ASSERT_EQ(record.size(), 91u);
    // A lone "0" is padded with 88 spaces to 89 characters. "player line" and the blank line are
    // copied unchanged.
    const std::string lone = "0" + std::string(88, ' ') + " x";
    EXPECT_EQ(Score(), "[Version]\nVersion=0300\n\n" + record + "\nplayer line\n\n" + lone + "\n");
    EXPECT_TRUE(Infos().empty());
    EXPECT_EQ(DataFiles(), std::vector<fs::path>{"STAT_SCR.DAT"}) << "no temporary is left behind";
}

// Version=0200 becomes Version=0300, followed by an empty line. "0abc" gets 85 spaces (4 + 85 =
// 89). The 96-character record is not cut, only given " x". Every line ends in "\r\n", including
// "name=1", which had no line end.
TEST_F(ScoreUpgradeTest, OldVersionLinesAreReplacedAndLineEndsKept) {
    const std::string longRecord = "0" + std::string(95, 'r');
    WriteScore("[Version]\r\nVersion=0200\r\n0abc\r\n" + longRecord + "\r\n[Other]\r\nname=1");
    Upgrade();
    EXPECT_EQ(Score(), "[Version]\r\nVersion=0300\r\n\r\n0abc" + std::string(85, ' ') + " x\r\n" + longRecord +
                           " x\r\n[Other]\r\nname=1\r\n");
}

// The first run marks the file 0300, so the second run leaves it byte for byte the same and
// reports nothing.
TEST_F(ScoreUpgradeTest, SecondRunChangesNothing) {
    WriteScore("0rec\nname\n");
    Upgrade();
    const std::string once = Score();
    Upgrade();
    EXPECT_EQ(Score(), once);
    EXPECT_TRUE(Infos().empty());
}

// A file already at 0300 is not rewritten, yet Cards_Animate and ConfirmQuit go from "S" to "Y"
// while Show_Time keeps "S".
TEST_F(ScoreUpgradeTest, CurrentFileIsLeftAloneButOldSwitchesAreRepaired) {
    const std::string current = "[Version]\nVersion=0300\n\n0short\n";
    WriteScore(current);
    m_services.Folder().WriteFile(kCfg, "[Preference]\nCards_Animate=S\nConfirmQuit=S\nShow_Time=S\n");
    Upgrade();
    EXPECT_EQ(Score(), current);
    EXPECT_EQ(m_services.Folder().ReadFile(kCfg), "[Preference]\nCards_Animate=Y\nConfirmQuit=Y\nShow_Time=S\n");

    m_services.Folder().WriteFile(kCfg, "[Preference]\nCards_Animate=N\n");
    Upgrade();
    EXPECT_EQ(m_services.Folder().ReadFile(kCfg), "[Preference]\nCards_Animate=N\n") << "only \"S\" is repaired";
}

TEST_F(ScoreUpgradeTest, TempFileThatCannotBeCreatedChangesNothing) {
    WriteScore("0rec\n");
    m_services.Folder().WriteFile(kCfg, "[Preference]\nCards_Animate=S\n");
    ScoreFileOps ops = ScoreFileOps::System();
    // Failing here stops the upgrade before anything is written.
    ops.makeTempFileName = [](const fs::path&, std::string_view, fs::path&, std::string& why) {
        why = "Permission denied";
        return false;
    };
    Upgrade(ops);
    // The folder and the reason follow, so the player knows what to mend.
    EXPECT_EQ(Infos(), std::vector<std::string>{"Error creating temp file.\n" + ScorePath().parent_path().string() +
                                                "\nPermission denied"});
    EXPECT_EQ(Score(), "0rec\n");
    EXPECT_EQ(m_services.Folder().ReadFile(kCfg), "[Preference]\nCards_Animate=S\n") << "no repair after it";
}

TEST_F(ScoreUpgradeTest, UnreadableScoreFileIsLeftAloneButOldSwitchesAreRepaired) {
    WriteScore("0rec\n");
    m_services.Folder().WriteFile(kCfg, "[Preference]\nCards_Animate=S\nConfirmQuit=S\n");
    ScoreFileOps ops = ScoreFileOps::System();
    // A score file that cannot be read is skipped without a temporary file or a message, but the
    // settings repair still runs.
    ops.readFile = [](const fs::path&, std::string&) { return false; };
    bool tempMade = false;
    // The assignment both records the call and returns true.
    ops.makeTempFileName = [&](const fs::path&, std::string_view, fs::path&, std::string&) { return tempMade = true; };
    Upgrade(ops);
    EXPECT_FALSE(tempMade);
    EXPECT_TRUE(Infos().empty());
    EXPECT_EQ(Score(), "0rec\n");
    EXPECT_EQ(DataFiles(), (std::vector<fs::path>{"CFG.DAT", "STAT_SCR.DAT"}));
    EXPECT_EQ(m_services.Folder().ReadFile(kCfg), "[Preference]\nCards_Animate=Y\nConfirmQuit=Y\n");
}

// Wraps the real temp-name function to check that it is asked for the score file's own folder with
// prefix "rpl". After the upgrade that temporary no longer exists, having replaced the score file.
TEST_F(ScoreUpgradeTest, TempFileIsCreatedBesideTheScoreFileWithItsPrefix) {
    WriteScore("0rec\n");
    fs::path made;
    ScoreFileOps ops = ScoreFileOps::System();
    const auto makeTemp = ops.makeTempFileName;
    ops.makeTempFileName = [&](const fs::path& folder, std::string_view prefix, fs::path& name, std::string& why) {
        EXPECT_EQ(folder, ScorePath().parent_path());
        EXPECT_EQ(prefix, "rpl");
        const bool ok = makeTemp(folder, prefix, name, why);
        made = name;
        return ok;
    };
    Upgrade(ops);
    EXPECT_FALSE(made.empty());
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(Score().starts_with("[Version]\nVersion=0300\n"));
}

TEST_F(ScoreUpgradeTest, FailedRenameLeavesTheOldFileWhole) {
    WriteScore("0rec\n");
    m_services.Folder().WriteFile(kCfg, "[Preference]\nConfirmQuit=S\n");
    fs::path temp;
    ScoreFileOps ops = ScoreFileOps::System();
    // Records the temporary's path and reports failure, so the old score file must stay as it was.
    ops.replaceFile = [&](const fs::path& from, const fs::path&) {
        temp = from;
        return false;
    };
    Upgrade(ops);

    EXPECT_EQ(Score(), "0rec\n");
    ASSERT_FALSE(temp.empty());
    // The message names both the temporary and the score file it was meant to replace.
    EXPECT_EQ(Infos(), std::vector<std::string>{"Error in renaming the file: " + temp.string() + "\nto: " +
                                                ScorePath().string()});
    EXPECT_FALSE(fs::exists(temp)) << "the old file is whole, so its temporary goes";
    EXPECT_EQ(m_services.Folder().ReadFile(kCfg), "[Preference]\nConfirmQuit=Y\n");
}

TEST_F(ScoreUpgradeTest, WriteProtectedScoreFileIsNotReplaced) {
    WriteScore("0rec\n");
    // Only read permission is left for everyone, so the score file cannot be written.
    fs::permissions(ScorePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Upgrade();

    EXPECT_EQ(Infos(), std::vector<std::string>{"Error in deleting the file: " + ScorePath().string()});
    EXPECT_EQ(Score(), "0rec\n");
    EXPECT_EQ(DataFiles().size(), 1u) << "the old file is whole, so its temporary goes";
    Upgrade();
    // Running again on the still-protected file fails the same way and again leaves only the score
    // file in DATA.
    EXPECT_EQ(DataFiles().size(), 1u) << "a start that fails again leaves nothing either";
}

// The replacement file gets the same permission bits as the file it replaced.
TEST_F(ScoreUpgradeTest, UpgradedFileKeepsItsPermissions) {
    WriteScore("0rec\n");
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(ScorePath(), permissions);
    Upgrade();
    EXPECT_EQ(fs::status(ScorePath()).permissions(), permissions);
}

class ReadIniSectionTest : public ::testing::Test {
protected:
    fs::path Write(std::string_view content) { return m_folder.WriteFile("file.ini", content); }
    test_support::TempFolder m_folder;
};

TEST_F(ReadIniSectionTest, ReadsKeysOfOneSectionUntrimmed) {
    // Only keys inside [Sect] are read. " two " keeps its spaces, and the result is true because
    // every asked key was found.
    const fs::path file = Write("[Other]\nA=other\n[Sect]\nB= two \nA=one\n[Next]\nC=three\n");
    std::vector<std::string> values;
    EXPECT_TRUE(ReadIniSection(file, "Sect", {"A", "B"}, values, {"a", "b"}));
    EXPECT_EQ(values, (std::vector<std::string>{"one", " two "}));

    // C exists only in [Next], so the scan ends without it: the result is false and C takes its
    // default "c", while A is still read.
    EXPECT_FALSE(ReadIniSection(file, "Sect", {"A", "C"}, values, {"a", "c"})) << "the next section ends the scan";
    EXPECT_EQ(values, (std::vector<std::string>{"one", "c"}));
}

TEST_F(ReadIniSectionTest, MissingFileOrSectionGivesTheDefaults) {
    std::vector<std::string> values{"stale"};
    // Without the file, every value is reset to its default, replacing the stale entry, and the
    // result is false.
    EXPECT_FALSE(ReadIniSection(m_folder.Path() / "none.ini", "Version", {"Version"}, values, {"0000"}));
    EXPECT_EQ(values, std::vector<std::string>{"0000"});

    // The Version line before any header is ignored, and "Versions" does not match a request for
    // "Version", which gets its default.
    const fs::path file = Write("Version=0300\n[Versions]\nVersion=0200\n");
    EXPECT_TRUE(ReadIniSection(file, "Versions", {"Version"}, values, {"0000"}));
    EXPECT_EQ(values, std::vector<std::string>{"0200"});
    EXPECT_FALSE(ReadIniSection(file, "Version", {"Version"}, values, {"0000"}));
    EXPECT_EQ(values, std::vector<std::string>{"0000"});
}

TEST_F(ReadIniSectionTest, FirstKeyInListOrderTakesTheLine) {
    // With Key listed first, Key takes the "KeyLong=1" line, so KeyLong stays at its default and
    // the result is false. Key ends with 2 from its later line, and the "no equals" line is
    // ignored.
    const fs::path file = Write("[S]\nKeyLong=1\nno equals\nKey=2\n");
    std::vector<std::string> values;
    EXPECT_FALSE(ReadIniSection(file, "S", {"Key", "KeyLong"}, values, {"", ""}));
    EXPECT_EQ(values[0], "2") << "a later line of the same key wins";
    EXPECT_EQ(values[1], "");
    EXPECT_TRUE(ReadIniSection(file, "S", {"KeyLong", "Key"}, values, {"", ""}));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
}

TEST(SplitTextLines, EndsOfLine) {
    // Both "\r\n" and "\n" end a line, and text after the last line end is a line of its own.
    // Empty input gives no lines, while a lone "\n" gives one empty line.
    EXPECT_EQ(SplitTextLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(SplitTextLines("").empty());
    EXPECT_EQ(SplitTextLines("\n"), std::vector<std::string>{""});
}

}  // namespace
}  // namespace engine

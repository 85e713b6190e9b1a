// The Data folder as a player may find it: a preference file that junk has damaged, or one
// that cannot be written. Nothing is lost without a word, and the program goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/model/preference_fields.h"
#include "tests/shell/program_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
namespace fields = engine::fields;
using test_support::MessageEvent;
using namespace std::string_literals;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Binary junk before [Preference] on its line and a NUL inside [Users]: the player is told,
// the damaged file is kept beside it as it was, every key that can be read is used, and the
// exit writes into the sections that are there instead of adding a second of each.
TEST_F(ProgramTest, ADamagedPreferenceFileIsKeptAsideAndEveryReadableKeyKept) {
    const std::string damaged = "\x01\x02\xfe\xffjunk"s + folder.ReadFile("Data/CFG.DAT") +
                                "UserDefault=Alice\r\nShow_Time=N\r\n\r\n[Users]\r\nUser001=Alice\r\n"
                                "User002=B\0ob\r\nUser003=Carol\r\n\r\n[Parameters]\r\nRun_Exe=3\r\n"s;
    folder.WriteFile("Data/CFG.DAT", damaged);
    const fs::path file = folder.Path() / "Data" / "CFG.DAT";

    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(messages.Texts(MessageEvent::Kind::Info),
              std::vector<std::string>{"The preference file is damaged:\n" + file.string() +
                                       "\nEvery setting that could still be read is kept.\n"
                                       "The damaged file is kept as:\n" + file.string() + ".damaged"});
    EXPECT_EQ(folder.ReadFile("Data/CFG.DAT.damaged"), damaged);
    EXPECT_EQ(Field(fields::kUserDefault.position, fields::kUserDefault.width), "Alice");
    EXPECT_EQ(Field(fields::kShowTime.position, fields::kShowTime.width), "N");
    EXPECT_EQ(Field(fields::kSoundsEnabled.position, fields::kSoundsEnabled.width), "N");

    Activate();
    ASSERT_TRUE(Main().Close());
    const std::string written = folder.ReadFile("Data/CFG.DAT");
    EXPECT_EQ(Count(written, "[Preference]"), 1) << written;
    EXPECT_EQ(Count(written, "[Users]"), 1) << written;
    EXPECT_EQ(PreferenceValue("User002", "Users"), "B");
    EXPECT_EQ(PreferenceValue("User003", "Users"), "Carol");
    EXPECT_EQ(PreferenceValue("Run_Exe", "Parameters"), "4");
    EXPECT_EQ(messages.Count(MessageEvent::Kind::Info), 1u);
}

// A preference file that cannot be written loses the player's game, options and names:
// the first write that fails tells the player which file and why, once in the run, and the
// program goes on.
TEST_F(ProgramTest, AFailedWriteOfThePreferencesIsToldOnceAndTheProgramGoesOn) {
    const fs::path file = folder.Path() / "Data" / "CFG.DAT";
    fs::remove(file);
    fs::create_symlink(folder.Path() / "Gone" / "CFG.DAT", file);

    ASSERT_EQ(Start(), 0);
    const std::vector<std::string> told{"Your settings could not be saved to\n" + file.string() +
                                        "\nNo such file or directory.\n"
                                        "The program goes on, but the changes made in this run will not be kept."};
    EXPECT_EQ(messages.Texts(MessageEvent::Kind::Info), told);

    Activate();
    StartFreecell();
    EXPECT_TRUE(Main().RunCommand("mnuNew"));
    ASSERT_TRUE(Main().Close());
    EXPECT_EQ(messages.Texts(MessageEvent::Kind::Info), told);
    EXPECT_FALSE(fs::exists(folder.Path() / "Gone"));
}

}  // namespace
}  // namespace shell_test

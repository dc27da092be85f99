// KRNMOD5 as the shell starts it: the settings file made on first use, the form, and the chain back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/programs.h"
#include "tests/support/settings_page.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A scratch folder holding what the program needs: the settings page, the message file and a link
// to the built program under its .EXE name. The folder is declared before the program path because
// members are initialised in that order and the path is built from the folder. No shell is put
// here.
struct CommFolder {
    TempFolder folder;
    std::string program = folder.path() + "/KRNMOD5.EXE";
    CommFolder() {
        folder.write("ZEQPARMS.IDX", plain_settings_page());
        std::filesystem::copy_file(built_program("KRNMOD5.MSG"), folder.path() + "/KRNMOD5.MSG");
        std::filesystem::create_symlink(built_program("KRNMOD5"), program);
    }
};

}  // namespace

// The three argument lists differ from the accepted "T 304" in one way each: another number, no
// number, another letter. Each run ends with status 0 and the hint on its output, and needs no
// key.
TEST(CommSettingsProgram, OnlyFunction304RunsTheForm) {
    CommFolder f;
    for (const auto& args :
         {std::vector<std::string>{"T", "305"}, std::vector<std::string>{"T"}, std::vector<std::string>{"Q", "304"}}) {
        const ProgramRun run = run_with_keys(f.folder.path(), f.program, args, "");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "Please type DUVO <CR> to Start ZEQ Varentis\n");
    }
    // Looked at after the loop, as the three runs share one folder: a settings file made by any of
    // them would still be there.
    EXPECT_FALSE(f.folder.exists("KRNCOMM.IDX"));
}

// The first Esc meets the Missing Entry window, which Enter closes. After the two entries the
// second Esc warns again, and the third leaves the form. The folder has no shell to go back to, so
// the way back shows in the "Function not installed." window, which takes the last Enter.
TEST(CommSettingsProgram, MakesTheSettingsEditsThemAndGoesBackToTheShell) {
    CommFolder f;
    const std::string keys =
        "screen form.txt\n"
        "key Esc\n"
        "screen missing.txt\n"
        "key Enter\n"
        "# each entry fills its field and moves on by itself\n"
        "type user01\n"
        "type pass02\n"
        "screen typed.txt\n"
        "# the charge code is still missing: warned again, then let go\n"
        "key Esc\n"
        "key Enter\n"
        "key Esc\n"
        "screen error.txt\n"
        "key Enter\n";
    const ProgramRun run = run_with_keys(f.folder.path(), f.program, {"T", "304"}, keys);
    EXPECT_EQ(run.status, 0) << run.errors;

    const std::string form = f.folder.read("form.txt");
    for (const char* shown : {" Communications Parameters ", " Data Service Parameters ", " Modem Parameters ",
                              "Market opens at:   09:30", "Active service:    DIAL/DATA", "Tone", "COM1", "Even"})
        EXPECT_TRUE(contains(form, shown)) << shown << "\n" << form;
    EXPECT_TRUE(contains(f.folder.read("missing.txt"), "Missing Entry"));
    const std::string typed = f.folder.read("typed.txt");
    EXPECT_TRUE(contains(typed, "User id:      USER01")) << typed;
    // The six typed characters show as six asterisks; the next check makes sure that the upper
    // case form stands nowhere else on the screen.
    EXPECT_TRUE(contains(typed, "Password:     ******")) << typed;
    EXPECT_FALSE(contains(typed, "PASS02"));
    EXPECT_TRUE(contains(f.folder.read("error.txt"), "Function not installed."));

    const std::string record = f.folder.read("KRNCOMM.IDX");
    // This has to stop the test when the size is wrong, because substr throws when its start lies
    // past the end of a shorter record.
    ASSERT_EQ(record.size(), 512u);
    // User id and password stand side by side, six characters each from byte 314, and are stored
    // in upper case although typed in lower case.
    EXPECT_EQ(record.substr(314, 12), "USER01PASS02");
    EXPECT_EQ(record.substr(34, 10), "09:3016:00");
    struct stat st {};
    ASSERT_EQ(stat((f.folder.path() + "/KRNCOMM.IDX").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others, on a file that contains the password.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(f.folder.exists("COMM.ER"));
}

TEST(CommSettingsProgram, WithinABundleItEndsWithoutTheShell) {
    CommFolder f;
    // With X the script needs no fourth key, unlike the run with T: after the warning and the
    // second Esc no error window waits for an answer. The settings file is kept even with its
    // entries missing.
    const ProgramRun run = run_with_keys(f.folder.path(), f.program, {"X", "304"}, "key Esc\nkey Enter\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(f.folder.exists("KRNCOMM.IDX"));
}

TEST(CommSettingsProgram, WithoutTheSettingsPageTheFileWindowClosesByItself) {
    CommFolder f;
    // The constructor has already written the page, so it is taken away again before the program
    // starts.
    std::filesystem::remove(f.folder.path() + "/ZEQPARMS.IDX");
    // Nobody answers the window: its minute runs out, and the form takes the keys that follow.
    const std::string keys = "screen window.txt\nidle\nkey Esc\nkey Enter\nkey Esc\n";
    const ProgramRun run = run_with_keys(f.folder.path(), f.program, {"X", "304"}, keys);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(contains(f.folder.read("window.txt"), "FILE OPEN ERROR - ZEQPARMS.IDX")) << f.folder.read("window.txt");
    EXPECT_TRUE(f.folder.exists("KRNCOMM.IDX"));
}

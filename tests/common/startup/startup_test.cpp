/*
 * Checks how a module program starts and ends: its command line is split into module_args,
 * mod_main compares the mode letter with those the module accepts and runs its function with the
 * code, and then the next program is started or the failure is shown. Program ends are caught by
 * exit_status_of, so the screen and the globals can still be read afterwards. Queued keys answer
 * the windows that wait, and a temporary folder without the wanted program provokes the failures.
 */
#include "common/startup/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/device/device.h"
#include "common/help/help.h"
#include "common/settings/settings.h"
#include "platform/dos/files.h"
#include "tests/support/harness.h"

namespace {

// Takes the words by value, since argv needs writable characters. The result is copied into
// strings because module_args is shared and the next call builds it anew.
std::vector<std::string> built_args(std::vector<std::string> words) {
    std::vector<char*> argv;
    // The reference matters: data() of a copy would dangle as soon as the loop moves on.
    for (auto& w : words) argv.push_back(w.data());
    mod_build_args(static_cast<int>(argv.size()), argv.data());
    std::vector<std::string> list;
    for (int i = 0; i < module_args.count; ++i) list.emplace_back(module_args.list[i]);
    return list;
}

using Words = std::vector<std::string>;

}  // namespace

TEST(ModuleArgs, TheTailIsSplitAtRunsOfBlanks) {
    TestMachine m;
    // Blanks split words wherever they stand, also inside one argument: "T  1617  " gives the two
    // words T and 1617, and an argument of blanks gives none.
    const struct {
        Words argv;
        Words expected;
    } cases[] = {
        {{"KRNMOD9D.EXE"}, {"KRNMOD9D.EXE"}},
        {{"KRNMOD9D.EXE", "   "}, {"KRNMOD9D.EXE"}},
        {{"KRNMOD9D.EXE", " T", "1617"}, {"KRNMOD9D.EXE", "T", "1617"}},
        {{"KRNMOD9D.EXE", "T  1617  "}, {"KRNMOD9D.EXE", "T", "1617"}},
        {{"PFTRPTS.EXE", "X", "864", "NNYYNNNNNNNNNNNNNNNN", "3"},
         {"PFTRPTS.EXE", "X", "864", "NNYYNNNNNNNNNNNNNNNN", "3"}},
    };
    for (const auto& c : cases) EXPECT_EQ(built_args(c.argv), c.expected) << c.argv.size();
}

TEST(ModuleArgs, AProgramStartedByAFullPathSeesOnlyItsFileName) {
    TestMachine m;
    // The file name starts after the last separator, and both the backslash and the slash count as
    // one.
    EXPECT_EQ(built_args({"C:\\KRN\\BIN\\KRNMOD9D.EXE", "T", "1"})[0], "KRNMOD9D.EXE");
    EXPECT_EQ(built_args({"/opt/krn/bin/KRNMOD8.EXE", "T", "1"})[0], "KRNMOD8.EXE");
    EXPECT_EQ(dos_version.major, 3);
}

TEST(ModuleArgs, TheProgramNameFollowsTheEnvironmentStringsAndTheWordOne) {
    // Each environment string ends with a zero byte and an empty string ends the list. The word 1
    // follows, low byte first, and then the full path of the program.
    const char good[] = "PATH=C:\\DOS\0COMSPEC=C:\\COMMAND.COM\0\0\x01\0C:\\KRN\\KRNMOD8A.EXE";
    EXPECT_STREQ(mod_program_name(good), "KRNMOD8A.EXE");
    // Here the word is 2, so no name is taken and the result is an empty text, not a null pointer.
    const char no_count[] = "PATH=C:\\DOS\0\0\x02\0C:\\KRN\\KRNMOD8A.EXE";
    EXPECT_STREQ(mod_program_name(no_count), "");
}

TEST(FunctionError, AMissingProgramIsNotInstalledAndTheWindowWaitsForAKey) {
    TestMachine m;
    TempFolder folder;
    parm_set_defaults();
    m.key("Enter");
    // The temporary folder holds no KRN.EXE, so the start fails and the call returns after the
    // window instead of ending the program.
    EXPECT_EQ(mod_exec_next("KRN.EXE", "T 1617"), 0);
    EXPECT_EQ(m.keys_left(), 0u);
    EXPECT_EQ(m.row(2), std::string(32, ' ') + " FUNCTION ERROR");  // blank frame: the row ends with the title
    EXPECT_EQ(m.row(4), std::string(28, ' ') + "Function not installed.");
    EXPECT_EQ(m.row(6).substr(27), "Press any key to continue");
    EXPECT_EQ(m.attribute(4, 28), scr_attribute(settings.colour[216], settings.colour[217]));
    // The prompt has the text colour of the window on a different background, colour 221 instead
    // of 217.
    EXPECT_EQ(m.attribute(6, 27), scr_attribute(settings.colour[216], settings.colour[221]));
}

TEST(FunctionError, AFileThatIsNoProgramCallsForAssistance) {
    TestMachine m;
    TempFolder folder;
    // The file exists but cannot be loaded as a program, which leads to another message than a
    // missing file.
    folder.write("KRN.EXE", "not a program");
    m.key("Esc");
    EXPECT_EQ(mod_exec_next("KRN.EXE", "T 1"), 0);
    EXPECT_EQ(m.row(4), std::string(28, ' ') + "Call ZEQ for assistance");
}

TEST(FunctionError, OtherFailuresClearTheScreenAndWaitWithNoWindow) {
    TestMachine m;
    parm_set_defaults();
    // Something has to be on the screen, or the empty rows below would not prove that it was
    // cleared.
    scr_print_at(10, 10, 7, 0, "left over");
    m.key("Up");
    EXPECT_EQ(mod_show_start_failure(dos_error::access_denied), 1);
    for (int r = 0; r < 25; ++r) EXPECT_EQ(m.row(r), "") << r;
    m.key("Enter");
    mod_show_start_failure(dos_error::too_many_files);
    EXPECT_EQ(m.row(4), std::string(19, ' ') + "Too many open files. Cannot load function.");
}

TEST(ModuleMain, AWrongFirstArgumentAsksForTheMenu) {
    // No argument, a letter that is not among the modes, and a lower-case t: the mode letter is
    // compared with its case.
    for (const Words& argv : {Words{"KRNDEMO.EXE"}, Words{"KRNDEMO.EXE", "X", "1"}, Words{"KRNDEMO.EXE", "t", "1"}}) {
        TestMachine m;
        // Static, so that the lambda can set it without a capture. It outlives the loop pass and
        // is therefore reset each time.
        static bool ran;
        ran = false;
        const ModuleSpec spec{.help_file = "NONE.MSG", .modes = "T", .run = [](long, ModuleChain&) { ran = true; }};
        std::vector<std::string> words = argv;
        std::vector<char*> args;
        for (auto& w : words) args.push_back(w.data());
        testing::internal::CaptureStdout();
        const int status = exit_status_of([&] { mod_main(spec, static_cast<int>(args.size()), args.data()); });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Please type DUVO <CR> to Start ZEQ Varentis\n");
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(ran);
    }
}

TEST(ModuleMain, RunsTheFunctionOfTheCodeAndChainsOn) {
    TestMachine m;
    TempFolder folder;
    static long code_run;
    code_run = -1;
    const ModuleSpec spec{
        .help_file = "NONE.MSG", .modes = "TX", .run = [](long code, ModuleChain&) { code_run = code; }};
    std::string name = "KRNDEMO.EXE", mode = "X", code = "1617";
    char* args[] = {name.data(), mode.data(), code.data()};
    m.key("Enter");  // the file-error window: there is no ZEQPARMS.IDX here
    m.key("Enter");  // the FUNCTION ERROR window: there is no KRN.EXE here
    EXPECT_EQ(exit_status_of([&] { mod_main(spec, 3, args); }), 0);
    EXPECT_EQ(code_run, 1617);
    EXPECT_EQ(m.row(4), std::string(28, ' ') + "Function not installed.");
}

TEST(ModuleMain, TheNextCommandLineHandsTheCodeBack) {
    TestMachine m;
    // The leading zero must survive into the next command line, so the code is handed on as text
    // and not as a number.
    built_args({"KRNMOD8.EXE", "T", "0811"});
    EXPECT_EQ(mod_next_arguments(NextArguments::mode_and_code), "T 0811");
    EXPECT_EQ(mod_next_arguments(NextArguments::chart_screen), "T 0811 0");
    built_args({"KRNMOD9D.EXE", "T"});
    // Without a code the line ends after the mode, with no trailing blank.
    EXPECT_EQ(mod_next_arguments(NextArguments::mode_and_code), "T");
}

TEST(FunctionError, NoMemoryForTheNextProgramEndsInTheFatalMemoryBox) {
    TestMachine m;
    parm_set_defaults();
    m.key("Enter");
    // Lack of memory does not return to the caller like the other failures: the program ends here,
    // with status 0.
    EXPECT_EQ(exit_status_of([] { mod_show_start_failure(dos_error::no_memory); }), 0);
    EXPECT_NE(m.screen().find("FATAL ERROR - INSUFFICIENT MEMORY AVAILABLE TO RUN PROGRAM"), std::string::npos);
    EXPECT_EQ(m.screen().find("FUNCTION ERROR"), std::string::npos);
}

TEST(ModuleMain, AFunctionThatNamesNoNextProgramJustEnds) {
    TestMachine m;
    TempFolder folder;
    // A full page of zeros lets the settings be read, so no file error window asks for a key.
    folder.write("ZEQPARMS.IDX", std::string(512, '\0'));
    const ModuleSpec spec{
        .help_file = "NONE.MSG", .modes = "TX", .unattended = true, .run = [](long, ModuleChain& next) {
            // With the name cleared there is nothing to chain to, so no program is looked for and
            // no FUNCTION ERROR window opens.
            next.program.clear();
        }};
    std::string name = "KRNMOD5.EXE", mode = "X", code = "1";
    char* args[] = {name.data(), mode.data(), code.data()};
    EXPECT_EQ(exit_status_of([&] { mod_main(spec, 3, args); }), 0);  // no key: no window was waiting for one
    // The unattended flag of the module reaches the help code through this global, which is set
    // back for the tests that follow.
    EXPECT_EQ(help_unattended, 1);
    help_unattended = 0;
}

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/harness.h"
#include "tests/support/programs.h"

namespace {

std::string line_of(const std::string& screen, int row) {
    size_t at = 0;
    for (int i = 0; i < row; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
}

}  // namespace

TEST(Menu, ListsTheFunctionsAndLeavesOnEsc) {
    TempFolder folder;
    symlink(built_program("KRN").c_str(), (folder.path() + "/KRN.EXE").c_str());
    const auto run =
        run_with_keys(folder.path(), folder.path() + "/KRN.EXE", {}, "key Enter\nscreen menu.txt\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string screen = folder.read("menu.txt");
    EXPECT_NE(line_of(screen, 4).find("Ticker chart screen"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Communications settings"), std::string::npos);
}

TEST(Menu, AMissingProgramShowsTheFunctionErrorAndTheMenuComesBack) {
    TempFolder folder;
    symlink(built_program("KRN").c_str(), (folder.path() + "/KRN.EXE").c_str());
    const auto run =
        run_with_keys(folder.path(), folder.path() + "/KRN.EXE", {},
                      "key Enter\nkey Down\nkey Enter\nscreen error.txt\nkey Space\nscreen back.txt\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(folder.read("error.txt").find("Function not installed."), std::string::npos);
    EXPECT_NE(folder.read("back.txt").find("Market chart screen"), std::string::npos);
}

TEST(Menu, AProgramStartsWithItsCodeAndTheMenuReturnsToItsEntry) {
    TempFolder folder;
    symlink(built_program("KRN").c_str(), (folder.path() + "/KRN.EXE").c_str());
    // A stand-in program that records its arguments and starts the menu again with them.
    folder.write("KRNMOD9D.EXE", "#!/bin/sh\necho \"$@\" > args.txt\nexec ./KRN.EXE \"$@\"\n");
    chmod((folder.path() + "/KRNMOD9D.EXE").c_str(), 0755);
    const auto run = run_with_keys(folder.path(), folder.path() + "/KRN.EXE", {},
                                   "key Enter\nkey Down 5\nkey Enter\nkey Enter\nscreen back.txt\nkey Esc\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(folder.read("args.txt"), "T 1618\n");
    // The entry of code 1618 is selected again: its row carries the highlight's colours, which the text cannot
    // show, so check the program was restarted with the code (its screen is the menu again).
    EXPECT_NE(folder.read("back.txt").find("selected tickers"), std::string::npos);
}

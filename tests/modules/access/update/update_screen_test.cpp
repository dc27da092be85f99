/*
 * Checks two pieces of the update's screen, the remaining-time estimate and the Esc question, by
 * reading back the text rows of a test machine. Each table case gets a fresh machine, so neither
 * keys nor text carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/device/device.h"
#include "common/settings/settings.h"
#include "modules/access/update/access_update.h"
#include "platform/pc/keyboard.h"
#include "tests/support/harness.h"

namespace {

TEST(UpdateEstimate, RemainingPassesTimesTheLastPass) {
    const struct {
        long seconds;
        int passes;
        const char* time;
        const char* days;
    } cases[] = {{3725, 30, "07:02:30", "plus  1 day"},
                 {100000, 3, "11:20:00", "plus 3 days"},
                 {61, 2, "00:02:02", ""},
                 {500, 0, "00:00:00", ""}};
    for (const auto& c : cases) {
        TestMachine machine;
        parm_set_defaults();
        // Text left by a longer estimate: the new one must blank it, even when no days remain to
        // be shown.
        scr_print_at(14, 56, 7, 0, "plus 99 days");
        acc_show_estimate(14, 46, c.seconds, c.passes);
        const std::string row = machine.row(14);
        EXPECT_EQ(row.substr(46, 8), c.time) << c.seconds << " x " << c.passes;
        const std::string rest = row.size() > 56 ? row.substr(56) : "";
        EXPECT_EQ(rest, c.days) << c.seconds << " x " << c.passes;
    }
}

TEST(UpdateStop, OnlyEscAnsweredYesStops) {
    const struct {
        const char* answer;
        int stops;
    } cases[] = {{"Y", 1}, {"y", 1}, {"N", 0}, {"Enter", 0}, {"Esc", 0}};
    for (const auto& c : cases) {
        TestMachine machine;
        parm_set_defaults();
        scr_print_at(12, 20, 7, 0, "Processing ticker:");
        // The first key raises the question and the next answers it, so a second Esc means no.
        pc_push_key(0x011B);
        machine.key(c.answer);
        EXPECT_EQ(acc_confirm_stop(), c.stops) << c.answer;
        // The box is gone again.
        EXPECT_EQ(machine.row(12), "                    Processing ticker:") << c.answer;
        EXPECT_EQ(machine.row(17), "") << c.answer;
    }
}

TEST(UpdateStop, AnotherKeyIsNoStop) {
    TestMachine machine;
    pc_push_key(0x1E61);  // a
    // No answer is queued, so neither call may put the question or wait for a key.
    EXPECT_EQ(acc_confirm_stop(), 0);
    EXPECT_EQ(acc_confirm_stop(), 0);
}

}  // namespace

/*
 * Checks which programs follow a report and which reports a bundle prints. Plans are compared as
 * text, and the bundle is stepped through a state that the caller keeps between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/pftreports/pftreports.h"

namespace {

// Joins each step's program and arguments with a blank, so that one comparison covers the content,
// order and number of steps.
std::vector<std::string> plan_of(const char* mode, long code, const char* flags, bool regenerated, int result) {
    const ChainPlan plan = pft_chain_plan(mode, code, flags, regenerated, result);
    std::vector<std::string> steps;
    for (int i = 0; i < plan.count; ++i) steps.push_back(plan.steps[i].program + " " + plan.steps[i].arguments);
    return steps;
}

using Steps = std::vector<std::string>;
// Counted from 0, flag 10 asks for report 849 and flag 11 for report 850.
const char* both = "NNNNNNNNNNYYNNNNNNNN";

}  // namespace

TEST(Chaining, TheNextProgramFollowsTheModeTheCodeAndARegeneration) {
    // A regeneration puts KRNMOD6B.EXE before the usual step. For code 864 it also passes the
    // flags on.
    const struct {
        const char* mode;
        long code;
        const char* flags;
        bool regenerated;
        int result;
        Steps expected;
    } cases[] = {
        {"T", 850, "", false, 0, {"KRN.EXE T 850"}},
        {"T", 849, "", true, 0, {"KRNMOD6B.EXE T 849", "KRN.EXE T 849"}},
        {"X", 864, both, false, 0, {"KRNMOD3B.EXE X 864 4"}},
        {"X", 865, "NNNNNNNNNNNNNNNNNNNN", false, 0, {"KRNMOD3B.EXE X 865 4"}},
        {"T", 864, both, true, 0, {"KRNMOD6B.EXE T 864 " + std::string(both) + " 4", "KRNMOD3B.EXE T 864 4"}},
        {"X", 849, "", false, 0, {}},
        {"T", 849, "", true, -1, {"KRN.EXE T 849"}},  // a failure after the regeneration starts no report
    };
    for (const auto& c : cases)
        EXPECT_EQ(plan_of(c.mode, c.code, c.flags, c.regenerated, c.result), c.expected) << c.mode << " " << c.code;
}

TEST(Chaining, ABundlePrintsStatusThenStopLossAsItsFlagsSay) {
    const struct {
        const char* flags;
        std::vector<int> reports;
    } cases[] = {
        {both, {849, 850, -1}},
        {"NNNNNNNNNNYNNNNNNNNN", {849, -1}},
        {"NNNNNNNNNNNYNNNNNNNN", {850, -1}},
        {"NNNNNNNNNNNNNNNNNNNN", {-1}},
        {"NNNNNNNNNNY", {849, -1}},  // a short line is N where it ends
        {"", {-1}},
    };
    for (const auto& c : cases) {
        // The state must start at 0 for each bundle.
        int16_t state = 0;
        std::vector<int> reports;
        // The longest expected list has three entries, so four calls let a sequence that fails to
        // end show up as a mismatch instead of looping forever.
        for (int i = 0; i < 4; ++i) {
            reports.push_back(pft_next_bundle_report(&state, c.flags));
            if (reports.back() < 0) break;
        }
        EXPECT_EQ(reports, c.reports) << c.flags;
    }
}

// Random keys from fixed seeds into each program, as a user mashing the keyboard would give them, then enough Escs to
// leave: every run must end by itself, in time, with no sanitizer report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "damage_folder.h"

namespace {

using namespace damage;

struct WeightedKey {
    const char* step;  // a step of the key script; %c takes a random letter or digit
    int weight;
};

// Escape is rare, about once in 250 keys, so that a run stays in the program for most of its keys.
constexpr WeightedKey alphabet[] = {
    {"type %c", 60},     {"key Enter", 20},     {"key Up", 12},        {"key Down", 12},      {"key Left", 16},
    {"key Right", 16},   {"key PgUp", 6},       {"key PgDn", 6},       {"key Home", 4},       {"key End", 4},
    {"key F1", 4},       {"key Esc", 1},        {"key Backspace", 6},  {"key Tab", 4},        {"key Space", 6},
    {"key Ins", 2},      {"key Del", 2},        {"key Ctrl-%c", 8},    {"key Shift-Left", 2}, {"key Shift-Right", 2},
    {"key Shift-Up", 2}, {"key Shift-Down", 2}, {"key Ctrl-Enter", 2}, {"idle", 2},
};

// A script of `count` keys drawn from the seed, ended by Escs, with the text screen kept every 25 keys to tell how
// far the run got. Letters are upper and lower case; a typed letter is
// sometimes a ticker's, so charts get drawn.
std::string random_script(uint32_t seed, int count) {
    std::mt19937 random(seed);
    int total = 0;
    for (const auto& k : alphabet) total += k.weight;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string script;
    for (int i = 0; i < count; ++i) {
        if (random() % 40 == 0) {
            script += "type BRNK\nkey Enter\n";
            continue;
        }
        int pick = static_cast<int>(random() % static_cast<uint32_t>(total));
        const WeightedKey* key = alphabet;
        while (pick >= key->weight) pick -= key++->weight;
        std::string step = key->step;
        if (const auto at = step.find("%c"); at != std::string::npos) {
            const bool control = step.find("Ctrl") != std::string::npos;
            // Ctrl with a letter only; Ctrl-C and Ctrl-Break would stand for the user ending the program.
            const char c = control ? static_cast<char>('A' + random() % 26) : letters[random() % letters.size()];
            step.replace(at, 2, std::string(1, control && c == 'C' ? 'R' : c));
        }
        script += step + "\n";
        if (i % 25 == 24) script += "screen .keys" + std::to_string(i + 1) + ".txt\n";
    }
    return script + "key Esc 20\n";
}

struct ProgramStart {
    const char* program;
    std::vector<std::string> args;
};

const ProgramStart starts[] = {
    {"KRN", {}},
    {"KRNMOD8", {"T", "1584"}},
    {"KRNMOD8A", {"T", "1552"}},
    {"KRNMOD8B", {"T", "1568"}},
    {"KRNMOD8B", {"T", "1569"}},
    {"KRNMOD9D", {"T", "1617"}},
    {"MKTCHART", {"T", "1632"}},
    {"PFTRPTS", {"T", "849"}},
    {"RPTSEL", {"T", "416"}},
    {"KRNMOD9B", {}},
    {"KRNMOD5", {"T", "304"}},
};

TEST(RandomKeys, EveryProgramEndsAfterHundredsOfRandomKeys) {
    const int seeds = 2 * scale();
    for (const ProgramStart& s : starts) {
        if (!built(s.program)) continue;
        int most_taken = 0;
        for (int n = 0; n < seeds; ++n) {
            const uint32_t seed = 7001u + static_cast<uint32_t>(n);
            CaseFolder folder;
            const ProgramRun run = folder.run(s.program, s.args, random_script(seed, 300));
            EXPECT_EQ(bad_ending(run), "") << s.program << " with seed " << seed;
            int taken = 0;
            while (fs::exists(folder.path() + "/.keys" + std::to_string(taken + 25) + ".txt")) taken += 25;
            most_taken = std::max(most_taken, taken);
        }
        // The keys reached the program's screens rather than ending it at once.
        EXPECT_GE(most_taken, 100) << s.program;
    }
}

}  // namespace

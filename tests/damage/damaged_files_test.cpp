// Each kind of file that the programs read, cut short and with bytes changed, under the program that reads it with
// a short key script: every run must end by itself, in time, with no sanitizer report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "damage_folder.h"

namespace {

using namespace damage;

struct FileCase {
    const char* file;  // relative to the data folder
    const char* program;
    std::vector<std::string> args;
    const char* script;
};

// The scripts end with more Escs than the program needs, so that the menu it goes back to ends too.
constexpr const char chart[] = "type BRNK\nkey Enter\nkey Left 3\nkey Right\nkey PgUp\nkey Esc 8\n";
constexpr const char chart_help[] = "type BRNK\nkey Enter\nkey F1\nkey PgDn\nkey F1\nkey Esc 8\n";
constexpr const char group[] = "type TECH\nkey Enter\nkey Right\nkey Esc 8\n";
constexpr const char reports[] = "key Ctrl-R\nkey Enter\nkey Enter\nkey Down 3\nkey Enter\nkey Esc 8\n";
constexpr const char market[] = "key Left 5\nkey Enter\ntype A\nkey F1\nkey Esc 8\n";
constexpr const char zuzeza[] = "key Left 5\nkey Down\ntype ?\nkey Esc\nkey F1\nkey F1\nkey Esc 8\n";
constexpr const char printed[] = "type BRNK\nkey Enter\nkey Esc 6\n";
constexpr const char options[] = "type SPX\nkey Enter\ntype 122892\nkey Enter\nkey Enter\nkey p\nkey Esc 6\n";
constexpr const char comm[] = "key Esc\nkey Enter\nkey Esc 6\n";
constexpr const char portfolio[] = "key Down\nkey p\nkey Esc 6\n";
constexpr const char bundles[] = "key Space\nkey Down\nkey Enter\nkey Esc 6\n";

const std::vector<FileCase>& cases() {
    static const std::vector<FileCase> all = {
        {"ZEQPARMS.IDX", "KRNMOD8", {"T", "1584"}, chart},
        {"ZEQPARMS.IDX", "KRNMOD9D", {"T", "1617"}, printed},
        {"ZEQPARMS.IDX", "KRN", {}, "key Down 2\nkey Enter\nkey Esc 8\n"},
        {"KRNMOD8.MSG", "KRNMOD8", {"T", "1584"}, chart_help},
        {"KRNMOD8A.MSG", "KRNMOD8A", {"T", "1552"}, market},
        {"KRNMOD8B.MSG", "KRNMOD8B", {"T", "1568"}, zuzeza},
        {"KRNMOD9B.MSG", "KRNMOD9B", {}, "key F1\nkey PgDn\nkey Esc 6\n"},
        {"KRNMOD5.MSG", "KRNMOD5", {"T", "304"}, "key F1\nkey Esc\nkey Enter\nkey Esc 6\n"},
        {"KRNMOD3.MSG", "PFTRPTS", {"T", "849"}, portfolio},
        {"TICK/TICLIST.DAT", "KRNMOD8", {"T", "1584"}, chart},
        {"TICK/TICLIST.IDX", "KRNMOD8", {"T", "1584"}, chart},
        {"GROUP/GRPLIST.IDX", "KRNMOD8", {"T", "1584"}, group},
        {"GROUP/TECH.IDD", "KRNMOD8", {"T", "1584"}, group},
        {"PORT/ACCLIST.DAT", "PFTRPTS", {"T", "849"}, portfolio},
        {"PORT/ACCLIST.IDX", "PFTRPTS", {"T", "849"}, portfolio},
        {"PORT/PFTGROW.IDX", "PFTRPTS", {"T", "849"}, portfolio},
        {"TICK/BRNK.DTA", "KRNMOD8", {"T", "1584"}, chart},
        {"TICK/BRNK.DTA", "KRNMOD9D", {"T", "1617"}, printed},
        {"TICK/INDU.DTA", "KRNMOD8A", {"T", "1552"}, market},
        {"MARKET/MKTDATA.DAT", "KRNMOD8A", {"T", "1552"}, market},
        {"TICK/ACCESS.DAT", "KRNMOD8B", {"T", "1568"}, zuzeza},
        {"TICK/ACCESS.DAT", "KRNMOD8B", {"T", "1569"}, "key Esc\ntype n\nkey Esc 4\n"},
        {"MARKET/MKTDATA.DAT", "MKTCHART", {"T", "1632"}, "key Esc 4\n"},
        {"MARKET/DMARKET.CTR", "MKTCHART", {"T", "1632"}, "key Esc 4\n"},
        {"TICK/TIC.PLT", "KRNMOD8", {"T", "1584"}, chart},
        {"MARKET/MKT.PLT", "KRNMOD8A", {"T", "1552"}, market},
        {"MARKET/GEN.PLT", "KRNMOD8", {"T", "1584"}, chart},
        {"TICK/TAGLIST.LST", "KRNMOD8", {"T", "1584"}, "type BRNK\nkey Enter\ntype T\nkey Esc\nkey Esc 8\n"},
        {"HOLIDAY.IDX", "KRNMOD8", {"T", "1584"}, chart},
        {"REPORT/DKRNRPT.DBF", "KRNMOD8", {"T", "1584"}, reports},
        {"REPORT/DKRNRPT0.NDX", "KRNMOD8", {"T", "1584"}, reports},
        {"REPORT/CGRPT.DBF", "PFTRPTS", {"T", "849"}, portfolio},
        {"REPORT/REPORT.CTR", "RPTSEL", {"T", "416"}, bundles},
        {"OPTION/DO_SPX.DAT", "KRNMOD9B", {}, options},
        {"OPTION/DO_QVQ.DAT", "KRNMOD9B", {"allchk"}, ""},
        {"DADARI.VAZ", "KRNMOD9B", {}, options},
        {"KRNCOMM.IDX", "KRNMOD5", {"T", "304"}, comm},
        {"KRNCOMM.IDX", "PFTRPTS", {"T", "849"}, portfolio},
    };
    return all;
}

TEST(DamagedFiles, EveryProgramEndsOnEveryDamagedFileItReads) {
    int runs = 0;
    for (const FileCase& c : cases()) {
        if (!built(c.program)) continue;
        const std::string good = file_text(fs::path(MasterFolder::get().path()) / c.file);
        ASSERT_FALSE(good.empty()) << c.file << " is missing from the sample folder";
        {
            // On the intact file the script runs to its end and the program leaves.
            CaseFolder folder;
            const ProgramRun run = folder.run(c.program, c.args, c.script);
            EXPECT_EQ(run.status, 0) << c.file << " intact under " << c.program << "\n" << run.errors;
        }
        for (const Damage& d : damaged_versions(good, 2 * scale())) {
            CaseFolder folder;
            folder.write(c.file, d.bytes);
            const ProgramRun run = folder.run(c.program, c.args, c.script);
            EXPECT_EQ(bad_ending(run), "") << c.file << " " << d.name << " under " << c.program;
            ++runs;
        }
    }
    EXPECT_GT(runs, 200);
}

// A damaged file is not the only way in: one that is missing must be handled as well.
TEST(DamagedFiles, EveryProgramEndsWhenAFileItReadsIsMissing) {
    for (const FileCase& c : cases()) {
        if (!built(c.program)) continue;
        CaseFolder folder;
        fs::remove(fs::path(folder.path()) / c.file);
        const ProgramRun run = folder.run(c.program, c.args, c.script);
        EXPECT_EQ(bad_ending(run), "") << c.file << " missing under " << c.program;
    }
}

// The printer bytes that krn-paper turns into a PDF come from a file that may be cut short or damaged in transit.
TEST(DamagedFiles, TheStreamOfEachPrinterDamagedStillEndsThePaperProgram) {
    const auto& printouts = MasterFolder::get().printouts();
    ASSERT_EQ(printouts.size(), 4u);
    for (const auto& [printer, bytes] : printouts) {
        ASSERT_GT(bytes.size(), 100u) << printer;
        for (const Damage& d : damaged_versions(bytes, 3 * scale())) {
            TempFolder folder;
            folder.write("IN.PRN", d.bytes);
            const ProgramRun run = run_with_keys(folder.path(), built_program("krn-paper"), {"IN.PRN", "OUT.PDF"}, "",
                                                 {}, nullptr, run_seconds);
            EXPECT_EQ(bad_ending(run), "") << printer << " " << d.name;
            // Either a PDF was made or the failure was said.
            EXPECT_TRUE(run.status == 0 ? folder.exists("OUT.PDF") : !run.errors.empty()) << printer << " " << d.name;
        }
    }
}

}  // namespace

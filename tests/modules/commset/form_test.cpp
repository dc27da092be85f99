// The settings form driven by keys: what it shows, where the keys lead, the checks on leaving, the masked
// passwords, and what it writes back.
#include <gtest/gtest.h>

#include <vector>

#include "common/device/device.h"
#include "commset_fixture.h"
#include "modules/commset/form/form.h"
#include "platform/dos/files.h"

namespace {

// The form on the record of the folder, as the program runs it.
int run_form() {
    // Creates KRNCOMM.IDX when it is absent and leaves one that is there alone. Tests that lay out
    // their own record call cset_edit_record_file without this step.
    cset_create_default_record();
    return cset_edit_record_file();
}

// From the first field down to the first field of the active service.
void to_service_column(TestMachine& m) {
    // The four keys pass fields 0, 1, 2 and 3. The fourth leaves field 3 by the active service: to
    // 17 for DIAL/DATA, 13 for Dow Jones News, 30 for Interactive Data.
    m.key("Down", 4);
}

// The missing-entry help that the first Esc brings is closed and a second Esc leaves.
void leave_past_the_warning(TestMachine& m) {
    // The keys are only queued here, so this must come before the form runs. It fits a record
    // whose active service lacks an entry; with nothing missing, the first Esc would already
    // leave.
    m.key("Esc");
    m.key("Enter");
    m.key("Esc");
}

}  // namespace

TEST(CommForm, ANewFileShowsTheDefaults) {
    CommFolder f;
    leave_past_the_warning(f.machine);
    EXPECT_EQ(run_form(), 0);
    const struct {
        int row, col;
        const char* shown;
    } cases[] = {{3, 23, "09:30"}, {4, 23, "16:00"}, {5, 23, "DIAL/DATA"}, {6, 23, "30"},       {11, 71, "Tone"},
                 {12, 71, "COM1"}, {13, 71, "1200"}, {14, 71, "4"},        {15, 71, "7"},       {16, 71, "Even"},
                 {17, 71, "1"},    {18, 71, "30"},   {19, 71, "60"},       {11, 4, "User id:"}, {16, 4, "Input limit:"},
                 {16, 18, "5"},    {17, 18, "No"}};
    for (const auto& c : cases)
        EXPECT_EQ(f.at(c.row, c.col, static_cast<int>(std::strlen(c.shown))), c.shown) << c.row << "," << c.col;
    // Saving untouched defaults changes one byte of the created file: offset 240, the
    // international flag, goes from zero to N.
    EXPECT_EQ(f.read().bytes, Record::saved_defaults().bytes);
}

TEST(CommForm, EscWithAMissingEntryWarnsOnceAndGoesToIt) {
    CommFolder f;
    f.machine.key("Esc");
    // No key is queued for the help window, so the run ends while it waits there and its text is
    // still on the screen.
    EXPECT_FALSE(runs_to_the_end(run_form));
    EXPECT_TRUE(f.screen_has("Missing Entry"));

    // Typing lands in the DIAL/DATA user id; the next Esc leaves and saves.
    CommFolder g;
    g.machine.key("Esc");
    g.machine.key("Enter");
    // Closing the help leaves the cursor in the missing entry, so no arrow key is needed. The
    // letters are typed small and stored as capitals.
    g.machine.type("ab12");
    g.machine.key("Esc");
    EXPECT_EQ(run_form(), 0);
    EXPECT_EQ(g.read().bytes, Record::saved_defaults().put(314, "AB12").bytes);
}

TEST(CommForm, AMarketThatClosesBeforeItOpensIsSentBackEveryTime) {
    CommFolder f;
    // The opening time is the five characters at 34 and the closing time the five at 39, so this
    // market opens at 16:00 and closes at 09:30.
    f.write(Record::defaults().put(34, "16:00").put(39, "09:30"));
    f.machine.key("Esc");
    f.machine.key("Enter");  // closes the help
    f.machine.key("Esc");
    EXPECT_FALSE(runs_to_the_end(cset_edit_record_file));
    EXPECT_TRUE(f.screen_has("Market Hours"));
    // Both Esc keys were taken and the form still waits, so the second one brought the help again.
    // The missing-entry warning differs: it lets the second Esc through.
    EXPECT_EQ(f.machine.keys_left(), 0u);
}

TEST(CommForm, AnHourPast23IsRefusedWithTheTimeHelp) {
    CommFolder f;
    f.machine.type("2500");
    EXPECT_FALSE(runs_to_the_end(run_form));
    EXPECT_TRUE(f.screen_has("Market Hours"));
}

TEST(CommForm, F1OnAChoiceShowsItsHelp) {
    CommFolder f;
    f.machine.key("Down", 2);
    f.machine.key("F1");
    EXPECT_FALSE(runs_to_the_end(run_form));
    EXPECT_TRUE(f.screen_has("Active Service"));
}

TEST(CommForm, ThePortSetsTheIrqAndBothAreSaved) {
    CommFolder f;
    to_service_column(f.machine);
    f.machine.key("Right");  // an empty user id: on to the dial method
    // One Down from the dial method is the port, where Space steps from COM1 to COM2.
    f.machine.key("Down");
    f.machine.key("Space");
    leave_past_the_warning(f.machine);
    EXPECT_EQ(run_form(), 0);
    EXPECT_EQ(f.at(12, 71, 4), "COM2");
    EXPECT_EQ(f.at(14, 71, 1), "3");
    // Offset 19 holds the port and 20 the IRQ: "14" in the defaults becomes "23", although no key
    // was pressed on the IRQ field.
    EXPECT_EQ(f.read().at(19, 2), "23");
}

TEST(CommForm, ChoicesCycleTheirValues) {
    CommFolder f;
    to_service_column(f.machine);
    f.machine.key("Right");
    f.machine.key("Space");  // Pulse
    f.machine.key("Down", 2);
    f.machine.key("Space", 3);  // 1200 to 9600
    f.machine.key("Down");
    f.machine.key("Space", 9);  // IRQ 4 round to 5
    f.machine.key("Down");
    f.machine.key("Space");  // 8 data bits
    f.machine.key("Down");
    f.machine.key("Space", 2);  // even to none to odd
    f.machine.key("Down");
    f.machine.key("Space", 3);  // 2 stop bits
    leave_past_the_warning(f.machine);
    EXPECT_EQ(run_form(), 0);
    // Read from offset 18: P for pulse, port 1, IRQ 5, four digits of baud rate, 8 data bits,
    // parity 1 for odd, 2 stop bits. The fields touch, so one of the wrong width would shift the
    // rest.
    EXPECT_EQ(f.read().at(18, 10),
              "P1596008"
              "12");
}

TEST(CommForm, LeftFromTheModemColumnGoesIntoTheActiveService) {
    CommFolder f;
    f.write(Record::defaults().put(5, "2"));
    to_service_column(f.machine);  // the Warner account
    f.machine.key("Right");
    f.machine.key("Down", 2);  // the baud rate
    // The baud rate is field 6, and Left from it under service 2 leads to field 26, a pair that
    // the link test below checks as well.
    f.machine.key("Left");     // the Warner password
    f.machine.type("secret12");
    leave_past_the_warning(f.machine);
    EXPECT_EQ(cset_edit_record_file(), 0);
    // The Warner password fills its eight bytes from 337 to 344; a ninth would run into the
    // Interactive Data account at 345.
    EXPECT_EQ(f.read().at(337, 8), "SECRET12");
    EXPECT_EQ(f.at(13, 18, 9), "******** ");
    EXPECT_FALSE(f.screen_has("SECRET"));
}

TEST(CommForm, PasswordsAreMaskedWhileTheyAreTyped) {
    const struct {
        const char* service;
        int downs;  // from the service's first field
        int row;
    } cases[] = {{"1", 0, 11}, {"0", 1, 12}, {"2", 2, 13}, {"3", 1, 12}};
    for (const auto& c : cases) {
        CommFolder f;
        // Offset 304 is the Dow Jones password and 320 the DIAL/DATA one, so these two services
        // begin with an old password to replace, while Warner and Interactive Data begin empty.
        f.write(Record::defaults().put(5, c.service).put(304, "OLDPASS").put(320, "OLDPAS"));
        to_service_column(f.machine);
        f.machine.key("Down", c.downs);
        f.machine.type("PW");
        EXPECT_FALSE(runs_to_the_end(cset_edit_record_file));
        // Two stars and a blank: the typed PW has replaced the old entry and its longer row of
        // stars, rather than being added to it.
        EXPECT_EQ(f.at(c.row, 18, 3), "** ") << c.service;
        EXPECT_FALSE(f.screen_has("OLDPAS")) << c.service;
        EXPECT_FALSE(f.screen_has("PW")) << c.service;
    }
}

TEST(CommForm, WithOnlyTheWarnerDialerTheChoiceSkipsToWarner) {
    CommFolder f;
    // An empty file is enough, since the choice depends on the dialer being in the folder. From
    // DIAL/DATA, Space tries service 1 first, finds no dialer and goes on to 2.
    f.folder.write("LINK_W.EXE", "");
    f.machine.key("Down", 2);
    f.machine.key("Space");
    EXPECT_FALSE(runs_to_the_end(run_form));
    EXPECT_TRUE(f.screen_has("Dialer Missing"));  // Dow Jones News on the way

    CommFolder g;
    g.folder.write("LINK_W.EXE", "");
    g.machine.key("Down", 2);
    g.machine.key("Space");
    g.machine.key("Enter");  // closes the help
    leave_past_the_warning(g.machine);
    EXPECT_EQ(run_form(), 0);
    EXPECT_EQ(g.at(5, 23, 6), "Warner");
    EXPECT_EQ(g.at(11, 4, 8), "Account:");
    EXPECT_EQ(g.read().at(5, 1), "2");
}

TEST(CommForm, WithNoDialerTheServiceStaysAfterOneMessage) {
    CommFolder f;
    f.machine.key("Down", 2);
    f.machine.key("Space");
    f.machine.key("Enter");  // closes the one message
    EXPECT_FALSE(runs_to_the_end(run_form));
    // The help is gone and the form waits for its next key, so a round through services without a
    // dialer costs one message, not one for each service passed.
    EXPECT_FALSE(f.screen_has("Dialer Missing"));
    EXPECT_EQ(f.at(5, 23, 9), "DIAL/DATA");
}

TEST(CommForm, WarnerOffersNoIntradayData) {
    CommFolder f;
    f.write(Record::defaults().put(5, "2"));
    to_service_column(f.machine);
    // Five Downs from the Warner account reach the intraday field, where Y is answered with a help
    // page.
    f.machine.key("Down", 5);
    f.machine.type("Y");
    EXPECT_FALSE(runs_to_the_end(cset_edit_record_file));
    EXPECT_TRUE(f.screen_has("Intraday Data"));
}

TEST(CommForm, YesNoFieldsShowWordsAndStoreLetters) {
    CommFolder f;
    f.write(Record::defaults().put(5, "3"));
    to_service_column(f.machine);
    f.machine.key("Down", 4);
    // A letter that is accepted moves the cursor on by itself, so the second Y needs no Down
    // before it.
    f.machine.type("Y");  // international, then on to intraday
    f.machine.type("Y");
    leave_past_the_warning(f.machine);
    EXPECT_EQ(cset_edit_record_file(), 0);
    EXPECT_EQ(f.at(15, 18, 3), "Yes");
    EXPECT_EQ(f.at(16, 18, 3), "Yes");
    // Offset 239 is the intraday flag of service 3 and 240 the international flag, the reverse of
    // their order on the screen.
    EXPECT_EQ(f.read().at(239, 2), "YY");
}

TEST(CommForm, RubbishInEveryFieldOpensWithTheFallbacksAndSavesSoundly) {
    CommFolder f;
    Record r;
    // The bytes run from 0x80 to 0xE3 and begin again at each hundredth offset, so no field holds
    // an ASCII digit or letter.
    for (int i = 0; i < 512; ++i) r.bytes[static_cast<size_t>(i)] = static_cast<char>(0x80 + i % 100);
    f.write(r);
    leave_past_the_warning(f.machine);
    EXPECT_EQ(cset_edit_record_file(), 0);
    // The fallbacks for unreadable values are not the defaults of a new file: the baud rate
    // becomes 2400 instead of 1200 and the parity none instead of even.
    const struct {
        int row, col;
        const char* shown;
    } shown[] = {{3, 23, "09:30"}, {4, 23, "16:00"}, {5, 23, "DIAL/DATA"}, {11, 71, "Tone "}, {12, 71, "COM1"},
                 {13, 71, "2400"}, {14, 71, "4"},    {15, 71, "7"},        {16, 71, "None"},  {17, 71, "1"}};
    for (const auto& c : shown)
        EXPECT_EQ(f.at(c.row, c.col, static_cast<int>(std::strlen(c.shown))), c.shown) << c.row << "," << c.col;
    const Record saved = f.read();
    EXPECT_EQ(saved.at(5, 1), "0");
    EXPECT_EQ(saved.at(18, 10), "T142400701");
    EXPECT_EQ(saved.at(34, 10), "09:3016:00");
    EXPECT_EQ(saved.at(44, 4), "4444");
    // Bytes that the form does not own are as they were.
    for (int offset : {0, 4, 6, 15, 17, 48, 49, 90, 97, 241, 303, 359, 421, 440, 511})
        EXPECT_EQ(saved.bytes[static_cast<size_t>(offset)], r.bytes[static_cast<size_t>(offset)]) << offset;
}

TEST(CommForm, AShortFileIsNeitherEditedNorWritten) {
    CommFolder f;
    f.folder.write("KRNCOMM.IDX", std::string(300, 'q'));
    // No key is queued, so the call has to return 1 without waiting for one. cset_read_record, by
    // contrast, deletes a short file.
    EXPECT_EQ(cset_edit_record_file(), 1);
    EXPECT_EQ(f.folder.read("KRNCOMM.IDX"), std::string(300, 'q'));
}

TEST(CommForm, AFileThatWillNotOpenIsReportedAndKept) {
    CommFolder f;
    f.write(Record::defaults().put(314, "KEEPME"));
    // The first file call is the open. After it fails, nothing may be written back over the stored
    // user id.
    fail_file_call(1, dos_error::access_denied);
    f.machine.key("Enter");  // closes the file-error window
    EXPECT_NE(cset_edit_record_file(), 0);
    EXPECT_EQ(f.machine.keys_left(), 0u);
    EXPECT_EQ(f.read().bytes, Record::defaults().put(314, "KEEPME").bytes);
}

TEST(CommForm, TheLinksOfTheFieldsFollowTheirTable) {
    namespace k = key;
    // A row gives the service, the field the cursor is in, whether the key is an extended one, the
    // key, and the field it leads to. Arrows are extended, Enter and Esc plain, and -1 leaves the
    // form. For example, Enter in field 3 under service 0 goes to field 17.
    const struct {
        int service, current, extended, key, next;
    } cases[] = {
        {0, 0, 1, k::up, -1},    {0, 36, 1, k::down, -1}, {0, 36, 0, k::enter, -1}, {0, 3, 0, k::enter, 17},
        {1, 3, 1, k::down, 13},  {3, 3, 1, k::down, 30},  {2, 3, 1, k::up, 2},      {0, 16, 1, k::down, 36},
        {0, 29, 1, k::down, 36}, {0, 23, 0, k::enter, 4}, {1, 8, 1, k::left, 8},    {0, 8, 1, k::left, 21},
        {3, 9, 1, k::left, 35},  {0, 10, 1, k::left, 23}, {2, 10, 1, k::left, 10},  {1, 7, 1, k::left, 16},
        {0, 12, 1, k::home, 0},  {0, 12, 1, k::pgdn, 36}, {0, 14, 1, k::right, 5},  {0, 22, 1, k::left, 36},
        {0, 5, 1, k::ins, 5},    {0, 5, 0, k::esc, -1},   {0, 12, 0, k::enter, 36},
    };
    // cset_next_field takes the field itself as well as its number, so the table is set up first.
    // The checks are EXPECTs, which carry on after a mismatch and so reach the release at the end.
    scr_fields_alloc(form_fields, form_field_count);
    for (const auto& c : cases)
        EXPECT_EQ(cset_next_field(1, c.service, form_fields[c.current], c.current, c.extended, c.key), c.next)
            << c.service << " " << c.current << " " << c.key;
    // A refused value keeps the field for every key but Esc, except where the column rules lead.
    EXPECT_EQ(cset_next_field(0, 0, form_fields[0], 0, 1, k::down), 0);
    EXPECT_EQ(cset_next_field(0, 0, form_fields[29], 29, 0, k::enter), 29);
    EXPECT_EQ(cset_next_field(0, 0, form_fields[29], 29, 0, k::esc), -1);
    // Left from the baud rate goes to the Warner password even with the first argument 0, a
    // refused value: here the column rule comes first.
    EXPECT_EQ(cset_next_field(0, 2, form_fields[6], 6, 1, k::left), 26);
    scr_fields_free(form_fields, form_field_count);
}

TEST(CommForm, NetworksStepInEachServicesOwnOrder) {
    const struct {
        int service;
        std::vector<int> steps;  // from the first code on
    } cases[] = {
        {service_dow_jones, {2, 3, 4, 5, 7, 2}},
        {service_dial_data, {0, 1, 2, 4, 7, 0}},
        {service_warner, {2, 4, 7, 2}},
        {service_interactive, {4, 7, 8, 4}},
        // Codes outside the order climb into it.
        {service_interactive, {0, 1, 2, 3, 4}},
        {service_warner, {5, 6, 7}},
    };
    // Neighbouring numbers form one check: {2, 4, 7, 2} tests 2 to 4, 4 to 7 and the wrap from 7
    // back to 2.
    for (const auto& c : cases)
        for (size_t i = 0; i + 1 < c.steps.size(); ++i)
            EXPECT_EQ(cset_next_network(c.service, c.steps[i]), c.steps[i + 1]) << c.service << " " << c.steps[i];
}

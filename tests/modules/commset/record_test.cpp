// The settings record: its defaults and blocks byte by byte, the bytes it does not know carried, and the file's
// creation and reading, which never loses a file that is there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "commset_fixture.h"
#include "modules/commset/record/comm_record.h"
#include "platform/dos/files.h"

namespace {

// The length is given because the record contains zero bytes, at which a string built from the
// pointer alone would end.
std::string as_text(const uint8_t* record) {
    return std::string(reinterpret_cast<const char*>(record), 512);
}

}  // namespace

TEST(CommRecord, DefaultsAreLaidOutAsTheTableSays) {
    uint8_t record[512];
    cset_default_record(record);
    EXPECT_EQ(as_text(record), Record::defaults().bytes);
}

TEST(CommRecord, ANewFileHoldsTheDefaultsAndOnlyItsOwnerMayReadIt) {
    CommFolder f;
    // The result is 1 when the file was made and 0 when one was already there.
    EXPECT_EQ(cset_create_default_record(), 1);
    EXPECT_EQ(f.read().bytes, Record::defaults().bytes);
    struct stat st {};
    ASSERT_EQ(stat((f.folder.path() + "/KRNCOMM.IDX").c_str(), &st), 0);
    // The mask drops the file-type bits. 0600 lets the owner read and write and gives others
    // nothing; the record holds the services' passwords.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second start finds it and leaves it be.
    EXPECT_EQ(cset_create_default_record(), 0);
}

TEST(CommRecord, AFileThatIsThereIsNeverReplacedByTheDefaults) {
    CommFolder f;
    const Record mine = Record('z').put(5, "3");
    f.write(mine);
    // Even when it could not be opened for writing, what it holds stays.
    fail_file_call(1, dos_error::permission);
    EXPECT_EQ(cset_create_default_record(), 0);
    dos_clear_faults();
    EXPECT_EQ(f.read().bytes, mine.bytes);
}

TEST(CommRecord, AShortFileIsDeletedButOneThatCouldNotBeReadStays) {
    CommFolder f;
    uint8_t record[512];
    int handle = 0;
    f.folder.write("KRNCOMM.IDX", std::string(100, 'a'));
    // A short file and a failed read both return 3. What tells them apart is the file: deleted
    // when it is short, kept when the read failed.
    EXPECT_EQ(cset_read_record(&handle, record), 3);
    EXPECT_FALSE(f.folder.exists("KRNCOMM.IDX"));

    f.write(Record::defaults());
    fail_file_call(2, dos_error::access_denied);  // the open works, the read fails
    EXPECT_EQ(cset_read_record(&handle, record), 3);
    // After a failure the handle is -1, so the caller has nothing to close.
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(f.read().bytes, Record::defaults().bytes);

    EXPECT_EQ(cset_read_record(&handle, record), 0);
    // DOS keeps handles 0 to 4 for its standard devices, so a file gets 5 or more. On success the
    // file stays open and the caller must close it.
    EXPECT_GE(handle, 5);
    dos_close(handle);
    EXPECT_EQ(as_text(record), Record::defaults().bytes);
}

TEST(CommRecord, ServiceBlocksReadTheirOwnFields) {
    Record r = Record::defaults();
    // The fields touch without a zero between them: ten bytes from 304 end at 314, six more at
    // 320, and so on to 357. Reading must therefore stop at a field's width, not at a terminator.
    r.put(304, "DJPASSWORD").put(314, "USER01").put(320, "PASS02").put(326, "CC");
    r.put(328, "ACC01").put(333, "U001").put(337, "WPASS678").put(345, "IDACC1").put(351, "IDPAS1");
    r.put(100, "555-0100").put(134, "555-0134").put(168, "555-0168").put(202, "555-0202");
    // Network digits lie at 44 plus the service and intraday flags at 236 plus the service, so 45
    // and 237 belong to Dow Jones.
    r.put(44, "0").put(45, "9").put(46, "7").put(47, "8").put(237, "Y").put(357, "12");
    auto* record = reinterpret_cast<uint8_t*>(r.bytes.data());
    const struct {
        int service;
        const char *first, *second, *third, *fourth, *phone;
        int network;
        char intraday;
    } cases[] = {
        {service_dial_data, "USER01", "PASS02", "CC", "12", "555-0100", network_autonet, 'N'},
        // A network digit without a name reads as SprintNet.
        {service_dow_jones, "DJPASSWORD", "", "", "", "555-0134", network_sprintnet, 'Y'},
        // All eight characters of the Warner password, up to the Interactive Data account.
        {service_warner, "ACC01", "U001", "WPASS678", "", "555-0168", network_user_defined, 'N'},
        // The international flag, empty in the record, reads as N.
        {service_interactive, "IDACC1", "IDPAS1", "", "N", "555-0202", network_dunsnet, 'N'},
    };
    for (const auto& c : cases) {
        ServiceSettings b;
        cset_service_block(c.service, block_get, b, record);
        EXPECT_STREQ(b.first, c.first) << c.service;
        EXPECT_STREQ(b.second, c.second) << c.service;
        EXPECT_STREQ(b.third, c.third) << c.service;
        EXPECT_STREQ(b.fourth, c.fourth) << c.service;
        EXPECT_STREQ(b.phone, c.phone) << c.service;
        EXPECT_EQ(b.network, c.network) << c.service;
        EXPECT_EQ(b.intraday, c.intraday) << c.service;
    }
    char name[32];
    // Names come back padded with blanks to a common width, and numbers outside the table fall
    // back to SprintNet or DIAL/DATA.
    EXPECT_STREQ(cset_network_name(9, name), "SprintNet        ");
    EXPECT_STREQ(cset_network_name(-1, name), "SprintNet        ");
    EXPECT_STREQ(cset_network_name(8, name), "DunsNet          ");
    EXPECT_STREQ(cset_service_name(7, name), "DIAL/DATA       ");
    EXPECT_STREQ(cset_service_name(3, name), "Interactive Data");
}

TEST(CommRecord, PutsWriteTheirFieldsAndLeaveEveryOtherByte) {
    // With # in all 512 bytes, a write outside the block's own fields shows up in the comparison.
    Record r('#');
    auto* record = reinterpret_cast<uint8_t*>(r.bytes.data());
    ServiceSettings w;
    std::strcpy(w.first, "ACC01");
    std::strcpy(w.second, "U001");
    std::strcpy(w.third, "WPASS678");
    std::strcpy(w.phone, "555");
    w.network = network_user_defined;
    w.intraday = 'Y';
    cset_warner_block(block_put, w, record);
    Record expected('#');
    // The phone field is 34 bytes wide: the three digits are followed by 31 zeros, which clear the
    // old number.
    expected.put(328, "ACC01U001WPASS678").put(46, "7").put(238, "Y").put(168, "555" + std::string(31, '\0'));
    EXPECT_EQ(r.bytes, expected.bytes);

    ModemSettings m;
    m.dial = 'P', m.port = 2, m.irq = 3, m.baud = 300, m.data_bits = 8, m.parity = 0, m.stop_bits = 2;
    m.carrier_timeout = 45;
    std::strcpy(m.setup, "ATX4");
    // The response timeout is not part of ModemSettings: cset_modem_block takes it from comm_state
    // and writes it at 31, so it must be set before the call.
    comm_state.response_timeout = 120;
    cset_modem_block(block_put, m, record);
    // Numbers are left-aligned and filled with zeros: 300 takes three of the four baud bytes from
    // 21, which leaves a zero at 24, and 45 leaves one at 30.
    expected.put(18, "P23300").put(24, std::string(1, '\0')).put(25, "802").put(28, "45").put(30, std::string(1, '\0'));
    expected.put(31, "120").put(50, "ATX4" + std::string(36, '\0'));
    EXPECT_EQ(r.bytes, expected.bytes);

    uint16_t words[10];
    // Low byte first: entry 9 holds the bytes 10 and 9 and reads as 10 + 9 * 256 = 2314.
    for (int i = 0; i < 10; ++i) r.put(421 + 2 * i, std::string{static_cast<char>(i + 1), static_cast<char>(i)});
    cset_request_days(record, words);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[9], 10 + 9 * 256);
}

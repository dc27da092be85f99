/*
 * Checks the engine from both sides: a table it writes is compared byte by byte and read by Perl's
 * XBase, and tables laid out by hand are opened, moved through and read. A test opens or creates a
 * table, looks up its field references by name, and then reads or replaces through them in the
 * current record. The hook's error list is shared by the tests and is emptied by each
 * EngineFixture. The folder is declared before the engine, so the engine ends first.
 */
#include <gtest/gtest.h>

#include <string>

#include "layouts.h"
#include "platform/dbase/dbase.h"
#include "reader.h"
#include "tests/support/harness.h"

namespace {

// Builds one field for dbf_create. The offset stays zero here, because dbf_create fills it in. The
// name must be shorter than its array to keep a closing zero.
DbFieldSpec field(const char* name, char type, int width, int decimals) {
    DbFieldSpec f{};
    std::strncpy(f.name, name, sizeof f.name);
    f.type = type;
    f.width = static_cast<int16_t>(width);
    f.decimals = static_cast<int16_t>(decimals);
    return f;
}

TEST(DbaseTable, CreatedTableHasTheLayoutThatTheIndependentReaderReads) {
    TempFolder folder;
    EngineFixture engine;
    DbFieldSpec fields[] = {field("TICKER", 'C', 8, 0), field("QTY", 'N', 5, 0), field("TPRICE", 'N', 12, 4),
                            field("RPT_DATE", 'D', 8, 0), field("INTRADAY", 'L', 1, 0)};
    ASSERT_EQ(dbf_create("KRNPFTX.DBF", fields), 0);
    // Offsets count from the deletion flag: QTY starts at 1 + 8 = 9 and INTRADAY at 1 + 8 + 5 + 12
    // + 8 = 34.
    EXPECT_EQ(fields[1].offset, 9);
    EXPECT_EQ(fields[4].offset, 34);
    const DbFieldRef ticker = dbf_field_ref("ticker"), qty = dbf_field_ref("QTY"), price = dbf_field_ref("TPRICE"),
                     date = dbf_field_ref("RPT_DATE"), intraday = dbf_field_ref("INTRADAY");
    // The second row holds the edges: 13 letters for a field of 8, a negative number, and a price
    // that needs all four decimals.
    const struct {
        const char* ticker;
        long qty;
        double price;
        const char* date;
        char intraday;
    } rows[] = {{"IBM", 100, 12.375, "19921231", 'T'}, {"GENERALMOTORS", -5, 0.0625, "19930104", 'F'}};
    for (const auto& r : rows) {
        ASSERT_EQ(dbf_append_blank(), 0);
        dbf_replace_text(ticker, r.ticker);
        dbf_replace_int(qty, r.qty);
        dbf_replace_double(price, r.price);
        dbf_replace_text(date, r.date);
        dbf_replace_char(intraday, r.intraday);
        ASSERT_EQ(dbf_write(), 0);
    }
    EXPECT_EQ(dbf_close(), 0);

    const std::string text = folder.read("KRNPFTX.DBF");
    // Unsigned copies are needed because the header length 193 would come out negative from a
    // signed char.
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    ASSERT_EQ(bytes.size(), 193u + 2 * 35 + 1);
    EXPECT_EQ(bytes[0], 0x03);
    EXPECT_EQ(bytes[4], 2);                      // records
    EXPECT_EQ(bytes[8] + 256 * bytes[9], 193);   // 32 + 5 x 32 + 1
    EXPECT_EQ(bytes[10] + 256 * bytes[11], 35);  // flag + 8 + 5 + 12 + 8 + 1
    EXPECT_EQ(bytes[192], 0x0D);
    EXPECT_EQ(text.substr(193, 35), " IBM       100     12.375019921231T");
    EXPECT_EQ(text.substr(228, 35), " GENERALM   -5      0.062519930104F");
    EXPECT_EQ(bytes.back(), 0x1A);

    // The reader drops trailing zeros and turns T and F into 1 and 0, so 12.3750 in the file is
    // printed as 12.375.
    EXPECT_EQ(perl_records("KRNPFTX.DBF"), "0|IBM|100|12.375|19921231|1\n0|GENERALM|-5|0.0625|19930104|0\n");
}

TEST(DbaseTable, FieldsAreFoundByNameWhateverTheirOrder) {
    TempFolder folder;
    // An extra field comes first and the number stands before the ticker, so reading by position
    // would take the wrong bytes.
    folder.write("KRNRPT.DBF",
                 hand_table({{"EXTRA", 'C', 3, 0}, {"RSR", 'N', 11, 5}, {"TICKER", 'C', 8, 0}, {"WT_RSR", 'C', 5, 0}},
                            {"xyz   -1.25000IBM        95", "abc    3.50000DEC      **   "}));
    EngineFixture engine;
    ASSERT_EQ(dbf_open("KRNRPT.DBF"), 0);
    EXPECT_EQ(dbf_record_count(), 2);
    const DbFieldRef ticker = dbf_field_ref("TICKER"), rsr = dbf_field_ref("RSR"), weight = dbf_field_ref("WT_RSR");
    ASSERT_EQ(dbf_top(), 0);
    EXPECT_EQ(dbf_field_text(ticker), "IBM     ");
    EXPECT_DOUBLE_EQ(dbf_field_double(rsr), -1.25);
    // The fraction is cut off, so -1.25 gives -1 and not -2.
    EXPECT_EQ(dbf_field_int(rsr), -1);
    EXPECT_EQ(dbf_field_text(weight), "   95");
    EXPECT_EQ(dbf_field_width(weight), 5);
    EXPECT_EQ(dbf_skip(1), 0);
    EXPECT_EQ(dbf_recno(), 2);
    EXPECT_EQ(dbf_field_text(ticker), "DEC     ");
    // Stepping past record 2 fails but still moves, to an end position where fields read as
    // blanks. One step back from there is record 2 again.
    EXPECT_NE(dbf_skip(1), 0);
    EXPECT_TRUE(dbf_eof());
    EXPECT_EQ(dbf_field_text(ticker), "        ");
    EXPECT_EQ(dbf_skip(-1), 0);
    EXPECT_EQ(dbf_recno(), 2);
    EXPECT_EQ(dbf_bottom(), 0);
    EXPECT_EQ(dbf_skip(-1), 0);
    // At the front the refused step leaves the position on record 1, unlike at the end.
    EXPECT_NE(dbf_skip(-1), 0);
    EXPECT_TRUE(dbf_bof());
    EXPECT_EQ(dbf_recno(), 1);
    EXPECT_EQ(dbf_go(2), 0);
    EXPECT_EQ(dbf_field_text(ticker), "DEC     ");
    EXPECT_LT(dbf_field_ref("NOPE"), 0);
    // Comparing the whole list also shows that the refused skips above reported no error.
    EXPECT_EQ(EngineFixture::errors(), std::vector<int>{dbf_error::unknown_field});
}

TEST(DbaseTable, EmptyTableIsAtBothEnds) {
    TempFolder folder;
    folder.write("CPFT.DBF", hand_table({{"RPT_DATE", 'D', 8, 0}}, {}));
    EngineFixture engine;
    ASSERT_EQ(dbf_open("CPFT.DBF"), 0);
    // Opening an empty table succeeds; it is the moves that give 3, as there is no record to stand
    // on.
    EXPECT_EQ(dbf_top(), 3);
    EXPECT_EQ(dbf_bottom(), 3);
    EXPECT_TRUE(dbf_eof());
    EXPECT_TRUE(dbf_bof());
}

TEST(DbaseTable, NumbersAreStoredRightJustifiedAndNeverAsOtherDigits) {
    TempFolder folder;
    EngineFixture engine;
    DbFieldSpec fields[] = {field("N", 'N', 5, 2), field("C", 'C', 4, 0)};
    ASSERT_EQ(dbf_create("T.DBF", fields), 0);
    const DbFieldRef n = dbf_field_ref("N"), c = dbf_field_ref("C");
    ASSERT_EQ(dbf_append_blank(), 0);
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.5, " 1.50"}, {-9.99, "-9.99"}, {99.99, "99.99"}, {123.45, "*****"}, {-10.5, "*****"}};
    // The field holds 5 characters with 2 decimals. 99.99 just fits, while 123.45 and -10.50 need
    // 6, so the field is filled with asterisks instead of losing a digit.
    for (const auto& k : cases) {
        dbf_replace_double(n, k.value);
        EXPECT_EQ(dbf_field_text(n), k.text) << k.value;
    }
    dbf_replace_text(c, "TOOLONG");
    EXPECT_EQ(dbf_field_text(c), "TOOL");
    // The shorter text must also blank what the longer one left behind.
    dbf_replace_text(c, "A");
    EXPECT_EQ(dbf_field_text(c), "A   ");
}

TEST(DbaseTable, SecondTableKeepsItsOwnPositionAndFields) {
    TempFolder folder;
    folder.write("A.DBF", hand_table({{"X", 'C', 2, 0}}, {"a1", "a2"}));
    folder.write("B.DBF", hand_table({{"Y", 'N', 3, 0}}, {"  7"}));
    EngineFixture engine;
    const int a = dbf_open("A.DBF");
    const DbFieldRef x = dbf_field_ref("X");
    dbf_top();
    dbf_skip(1);
    const int b = dbf_open("B.DBF");
    ASSERT_EQ(b, 1);
    const DbFieldRef y = dbf_field_ref("Y");
    dbf_top();
    EXPECT_EQ(dbf_field_int(y), 7);
    // A field reference carries its table: x still reads record 2 of A although B is current.
    EXPECT_EQ(dbf_field_text(x), "a2");
    // Selecting returns the table that was current before, so a caller can switch back.
    EXPECT_EQ(dbf_select(a), b);
    EXPECT_EQ(dbf_recno(), 2);
    EXPECT_EQ(dbf_close_all(), 0);
    EXPECT_EQ(dbf_current(), -1);
}

}  // namespace

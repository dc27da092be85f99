// The fields of the settings screen that writes ZEQPARMS.IDX: the widths and value sets the programs rely on.
#include "common/settings/settings.h"

namespace {
// Shared by the three date order rows, each of which takes one letter.
constexpr const char* order_prompt = "Valid date entries are (M)onth, (D)ay and (Y)ear. Press F1 for Help.";
}

// The index of an entry is its meaning elsewhere: parm_install takes texts 0 to 5 as paths, 6 to 8
// as the date order and 9 as the delimiter, and page_texts lists the page offsets in the same
// order, so entries can't be moved alone. Widths also size the decode buffers: a path gets 30 + 1
// bytes, while the others count the NUL, so 4 holds three characters and 2 holds one.
const SettingsField settings_fields[settings_field_count] = {
    {3, 'U', 30, nullptr, 8, "Enter market data path.  Press F1 for Help."},
    {4, 'U', 30, nullptr, 9, "Enter ticker data path.  Press F1 for Help."},
    {5, 'U', 30, nullptr, 10, "Enter option data path.  Press F1 for Help."},
    {6, 'U', 30, nullptr, 12, "Enter group/sector data path.  PRESS F1 for Help."},
    {7, 'U', 30, nullptr, 11, "Enter portfolio data path.  Press F1 for Help."},
    {8, 'U', 30, nullptr, 13, "Enter report files data path.  Press F1 for Help."},
    {11, 'C', 2, "MmDdYy", 14, order_prompt},
    {12, 'C', 2, "MmDdYy", 14, order_prompt},
    {13, 'C', 2, "MmDdYy", 14, order_prompt},
    {14, 'C', 2, "/.", 15, "Valid delimiters are '.' and '/'.  Press F1 for Help."},
    {17, 'U', 4, nullptr, 16, "Valid graphics board types are CGA, CGC, EGA, VGA, HER. Press F1 for Help."},
    {18, 'U', 4, nullptr, 17, "Valid printer types are OTH, P24, HPL and HPD. Press F1 for Help."},
    {19, 'C', 2, "YNyn", 18, "Enter 'Y' to enable a printer check.  Press F1 for Help"},
    {20, 'C', 2, "DFI4", 19, "Valid storage types are (F)raction, (I)nteger, (D)ecimal, (4)Digit Decimal."},
    {21, 'C', 2, "DFI4", 20, "Valid display types are (F)raction, (I)nteger, (D)ecimal, (4)Digit Decimal."},
};

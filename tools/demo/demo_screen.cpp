// The demo program: a window with one prompt field of every type, each with its help page on F1, and a chain to
// a second run of the same program that finds the screen as the first run left it.
#include "tools/demo/demo_screen.h"

#include <cstring>
#include <string>

#include "common/device/device.h"
#include "common/fields/fields.h"
#include "common/memory/memory.h"
#include "common/screen/screen.h"
#include "common/settings/settings.h"
#include "common/texts/texts.h"

namespace {

// Shows a form of prompt fields, lets the keys move between them and, once the form is accepted,
// sums up three values and asks for a second run of the same program. demo_run is the entry point,
// reached through demo_module, and chooses the screen by function code. In the first run one array
// of descriptors passes through prepare, edit_fields and show_summary and is then freed. The
// request for the second run travels out in the ModuleChain.
constexpr int field_count = 13;
// The last field stands on row 3 + 12 = 15, inside the window that ends on row 17.
constexpr int first_row = 3, label_col = 7, field_col = 30;

struct DemoField {
    const char* label;
    char type;
    int width;
    int help_page;
    const char* prompt;
};

// One row a field; the help pages are those of messages/KRNDEMO/.
constexpr DemoField demo_fields[field_count] = {
    {"Any text:", field_any, 21, 64, "Type any text; Ctrl-Left and Ctrl-Right move by words."},
    {"Upper case:", field_upper, 21, 20, "Letters become capitals. F1 shows a help text of several pages."},
    {"Extend:", field_extend, 21, 3, "Typing at the start keeps the old text."},
    {"Plain:", field_plain, 21, 4, "Type any text."},
    {"Letters and digits:", field_alnum, 11, 5, "Letters and digits only."},
    {"Choice (Y/N):", field_choice, 2, 6, "Y or N."},
    {"Date:", field_date, 9, 7, "A date; the delimiters come by themselves."},
    {"Integer:", field_integer, 6, 8, "Digits, at most 50000."},
    {"Right-justified:", field_right, 8, 9, "Digits, shown on the right."},
    {"Number:", field_number, 12, 10, "A whole number, shown with commas."},
    {"Money:", field_money, 12, 11, "An amount with a decimal point."},
    {"Ticker:", field_ticker, 10, 12, "A ticker symbol; it may not be left empty."},
    {"Phone:", field_picture, 14, 13, "A telephone number."},
};

// Copies the table into the descriptors and links the fields by index. The extras at the end go by
// position in demo_fields, as does show_summary, so a row inserted in the middle of the table
// means renumbering both.
void prepare(FieldDesc* fields) {
    for (int i = 0; i < field_count; ++i) {
        const DemoField& d = demo_fields[i];
        FieldDesc& f = fields[i];
        f.row = first_row + i;
        f.col = field_col;
        // Up from the first field gives -1, which edit_fields takes as leaving the form. The other
        // links stay in range: down from field 12 wraps to 0, left stops at 0 and right stops at
        // 12.
        f.up = i - 1;
        f.down = i + 1 < field_count ? i + 1 : 0;
        f.left = i > 0 ? i - 1 : 0;
        f.right = i + 1 < field_count ? i + 1 : i;
        f.width = d.width;
        f.type = d.type;
        f.help_page = d.help_page;
        f.prompt = d.prompt;
    }
    scr_fields_alloc(fields, field_count);
    std::strcpy(fields[2].initial, "KEEP");
    fields[5].valid = "YN";
    fields[7].upper_limit = "50000";
    fields[11].required = 1;
    fields[12].mask = "(   )   -    ";
    fields[12].picture = "SIIISIIISIIII";
}

// Edits the fields in the order the keys choose; true when the screen was accepted with PgDn.
bool edit_fields(FieldDesc* fields) {
    const int* colour = settings.colour;
    // The whole form is drawn before the first edit, so the later fields are visible while the
    // first is being filled in.
    for (int i = 0; i < field_count; ++i) {
        scr_print_at(fields[i].row, label_col, colour[216], colour[217], demo_fields[i].label);
        scr_show_field(fields[i].row, fields[i].col, colour[209], colour[210], fields[i].width, fields[i].mask, "");
    }
    int current = 0;
    for (;;) {
        int code = 0;
        const int extended = scr_edit_field(fields[current], code);
        if (!extended && code == key::esc) return false;
        if (extended && (code == key::pgdn || code == key::ctrl_end)) return true;
        // What was typed becomes the starting text, so it is there again when the user comes back
        // to this field. Accepting or leaving the form returns before this copy.
        std::strcpy(fields[current].initial, fields[current].result);
        // Down is the default: a key that ends the edit and is not handled here moves on to the
        // next field.
        int next = fields[current].down;
        if (extended && code == key::up) next = fields[current].up;
        if (extended && code == key::left) next = fields[current].left;
        if (extended && code == key::right) next = fields[current].right;
        if (next < 0) return false;
        current = next;
    }
}

// Reads fields 6, 9 and 10, the date, the number and the money amount, and holds the screen until
// a key is pressed. The cast to long drops any fraction of the number.
void show_summary(const FieldDesc* fields) {
    const int* colour = settings.colour;
    const std::string line = "Date: day " + std::to_string(fld_date_value(fields[6])) +
                             "   Number: " + std::to_string(static_cast<long>(fields[9].value)) +
                             "   Money: " + txt_format_2_decimals(fields[10].value);
    scr_open_window(4, 19, 75, 22, frame_single, colour[220], colour[221], colour[220], " Entered ");
    scr_print_at(20, 6, colour[216], colour[221], line.c_str());
    scr_print_at(21, 6, colour[216], colour[221], "Press any key to start the second run.");
    int code = 0;
    kbd_read_key(code);
}

void field_screen(ModuleChain& next) {
    const int* colour = settings.colour;
    scr_clear_colour(colour[200], colour[201]);
    scr_open_window(4, 1, 75, 17, frame_double, colour[220], colour[221], colour[220], " Prompt Field Demo ");
    FieldDesc fields[field_count];
    prepare(fields);
    const bool accepted = edit_fields(fields);
    if (accepted) {
        show_summary(fields);
        // Set only for an accepted form; otherwise next stays as it came in. The 2 in the
        // arguments is demo_code::second_run, and T is the mode that demo_module names.
        next.program = module_args.list[0];
        next.arguments = "T 2";
    }
    // Runs for an accepted and an abandoned form alike, to match the scr_fields_alloc call in
    // prepare.
    scr_fields_free(fields, field_count);
}

// The screen is the one the first run left: only a window is added on top of it.
void second_run() {
    const int* colour = settings.colour;
    // Takes the same rectangle as the summary window, rows 19 to 22, so the form on rows 1 to 17
    // is not drawn over.
    scr_open_window(4, 19, 75, 22, frame_single, colour[220], colour[221], colour[220], " Second Run ");
    scr_print_at(20, 6, colour[216], colour[221], "Started by the first run; the window above is as it left it.");
    scr_print_at(21, 6, colour[216], colour[221], "Press any key to return to the menu.");
    int code = 0;
    kbd_read_key(code);
}

// A code other than these two shows nothing and leaves next untouched.
void demo_run(long code, ModuleChain& next) {
    if (code == demo_code::fields) field_screen(next);
    if (code == demo_code::second_run) second_run();
}

}  // namespace

// A const object is normally local to its source file; the extern declaration in the header is
// what lets main.cpp link to this one.
const ModuleSpec demo_module = {
    .help_file = "KRNDEMO.MSG",
    .modes = "T",
    .run = demo_run,
};

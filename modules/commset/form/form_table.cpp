// The form's 37 fields: where each stands, where its keys lead, its type, help page and prompt.
#include "modules/commset/form/form.h"

namespace {

// Sets out the form as data, so that places, movement and prompts can change without touching the
// routines that fill and draw the fields. A helper builds each entry, taking the common properties
// in order and the rare ones by name. An entry's index is its identity: the movement numbers and
// the form_field constants both use it. Entries carry no current text; form_values.cpp writes it
// through their initial pointers, which need storage before the first load, and reads some edited
// texts back from there.
constexpr const char* time_mask = "  :  ";
// Digits only, and any character where the mask's colon stands: the editor types the colon itself, and a picture
// letter there that refused it would never let the edit go on.
constexpr const char* time_picture = "IISII";

// Rare properties, given by name so that an entry states only those it has. A member left out
// stays null, or 0 for secret, which the drawing code takes as the plain case.
struct Extra {
    const char* mask = nullptr;
    const char* picture = nullptr;
    // Being non-null has an effect of its own: cset_show_field_value draws such a field as a
    // yes/no choice from its first character alone, so a list of other letters would also change
    // how the field is shown.
    const char* valid = nullptr;
    char secret = 0;
};

// The width counts the closing NUL: a phone field of width 35 holds 34 characters, the width of
// the phone in the record. Widening a service field therefore means widening its record field and
// its ServiceSettings array as well, because cset_store_service_field uses this width as the size
// of its target. The neighbours come in the order up, right, down, left, and two swapped numbers
// still compile.
FieldDesc field(int row, int col, int up, int right, int down, int left, int width, char type, int help,
                const char* prompt, Extra extra = {}) {
    // The members must be named in the order in which FieldDesc declares them. The initial and
    // result pointers are not set here.
    return {.row = row,
            .col = col,
            .up = up,
            .right = right,
            .down = down,
            .left = left,
            .width = width,
            .type = type,
            .help_page = help,
            .mask = extra.mask,
            .picture = extra.picture,
            .valid = extra.valid,
            .upper_limit = "",
            .lower_limit = "",
            .prompt = prompt,
            .secret = extra.secret};
}

}  // namespace

// An entry put in the middle shifts the indices after it, so neighbour numbers and form_field
// constants must follow. A neighbour equal to the field's own index leads nowhere else, as right 0
// in entry 0; -1 is no index and ends the form above entry 0 and below entry 36. Entries 13 to 16,
// 17 to 23, 24 to 29 and 30 to 35 belong to one service each and share column 18 from row 11 on,
// so one group at a time can be on the screen. Each group is joined up to field 3 and down to
// field 4.
FieldDesc form_fields[form_field_count] = {
    field(3, 23, -1, 0, 1, 0, 6, 'P', 1, "Enter market opening time from 24hr clock, F1 for help, or ESCape to exit.",
          {.mask = time_mask, .picture = time_picture}),  // 0
    field(4, 23, 0, 1, 2, 1, 6, 'P', 1, "Enter market closing time from 24hr clock, F1 for help, or ESCape to exit.",
          {.mask = time_mask, .picture = time_picture}),                                              // 1
    field(5, 23, 1, 2, 3, 2, 25, 'C', 2, "Toggle between options, F1 for help, or ESCape to exit."),  // 2
    field(6, 23, 2, 3, 4, 3, 3, 'N', 27,
          "Enter minutes to wait for service retry call, F1 for help, or ESCape to exit."),                     // 3
    field(11, 71, 3, 4, 5, 0, 6, 'C', 3, "Select Pulse or Tone, F1 for help, or ESCape to exit."),              // 4
    field(12, 71, 4, 5, 6, 0, 5, 'C', 4, "Select COM1, COM2, COM3, or COM4, F1 for help, or ESCape to exit."),  // 5
    field(13, 71, 5, 6, 7, 0, 5, 'C', 5,
          "Select 300, 1200, 2400, 4800, or 9600 baud, F1 for help, or ESCape to exit."),  // 6
    field(14, 71, 6, 7, 8, 0, 2, 'N', 6,
          "Enter IRQ channel (0 - 7) for your COM port, F1 for help, or ESCape to exit."),                // 7
    field(15, 71, 7, 8, 9, 0, 2, 'C', 7, "Select 7 or 8 data bits, F1 for help, or ESCape to exit."),     // 8
    field(16, 71, 8, 9, 10, 0, 5, 'C', 7, "Select N, E, O parity, F1 for help, or ESCape to exit."),      // 9
    field(17, 71, 9, 10, 11, 10, 2, 'C', 7, "Select 1 or 2 stop bits, F1 for help, or ESCape to exit."),  // 10
    field(18, 71, 10, 11, 12, 11, 4, 'N', 8,
          "Enter seconds to wait for carrier detection, F1 for help, or ESCape to exit."),  // 11
    field(19, 71, 11, 12, 36, 12, 4, 'N', 8,
          "Enter seconds to wait for service response, F1 for help, or ESCape to exit."),  // 12
    field(11, 18, 3, 4, 14, 13, 11, 'U', 10, "Enter your Dow Jones Password, F1 for help, or ESCape to exit.",
          {.secret = password_mask}),                                                                      // 13
    field(12, 18, 13, 5, 15, 14, 35, 'U', 11, "Enter phone number, F1 for help, or ESCape to exit."),      // 14
    field(13, 18, 14, 6, 16, 15, 18, 'U', 12, "Toggle between options, F1 for help, or ESCape to exit."),  // 15
    field(14, 18, 15, 7, 4, 16, 2, 'C', 88, "Enter (Y)es for intraday data retrieval, otherwise (N)o or F1 for help.",
          {.valid = "YN"}),  // 16
    field(11, 18, 3, 4, 18, 17, 7, 'U', 13,
          "Enter your DIAL/DATA account number, F1 for help, or ESCape to exit."),  // 17
    field(12, 18, 17, 5, 19, 18, 7, 'U', 14, "Enter your DIAL/DATA user number, F1 for help, or ESCape to exit.",
          {.secret = password_mask}),  // 18
    field(13, 18, 18, 6, 20, 19, 3, 'U', 15,
          "Enter your DIAL/DATA charge code, F1 for help, or ESCape to exit."),                            // 19
    field(14, 18, 19, 7, 21, 20, 35, 'U', 16, "Enter phone number, F1 for help, or ESCape to exit."),      // 20
    field(15, 18, 20, 8, 22, 21, 18, 'U', 17, "Toggle between options, F1 for help, or ESCape to exit."),  // 21
    field(16, 18, 21, 9, 23, 36, 3, 'N', 72,
          "Enter max minutes for communication input portion, F1 for help, or ESCape."),  // 22
    field(17, 18, 22, 7, 4, 23, 2, 'C', 88, "Enter (Y)es for intraday data retrieval, otherwise (N)o or F1 for help.",
          {.valid = "YN"}),                                                                                        // 23
    field(11, 18, 3, 4, 25, 24, 6, 'U', 18, "Enter your Warner account number, F1 for help, or ESCape to exit."),  // 24
    field(12, 18, 24, 5, 26, 25, 5, 'U', 19, "Enter your Warner user number, F1 for help, or ESCape to exit."),    // 25
    field(13, 18, 25, 6, 27, 26, 9, 'U', 20, "Enter your Warner password, F1 for help, or ESCape to exit.",
          {.secret = password_mask}),                                                                      // 26
    field(14, 18, 26, 7, 28, 27, 35, 'U', 21, "Enter phone number, F1 for help, or ESCape to exit."),      // 27
    field(15, 18, 27, 8, 29, 28, 18, 'U', 22, "Toggle between options, F1 for help, or ESCape to exit."),  // 28
    field(16, 18, 28, 9, 4, 29, 2, 'C', 88, "Enter (Y)es for intraday data retrieval, otherwise (N)o or F1 for help.",
          {.valid = "YN"}),  // 29
    field(11, 18, 3, 4, 31, 30, 7, 'U', 23,
          "Enter your Interactive Data account number, F1 for help, or ESCape to exit."),  // 30
    field(12, 18, 30, 5, 32, 31, 7, 'U', 24, "Enter your Interactive Data password, F1 for help, or ESCape to exit.",
          {.secret = password_mask}),                                                                      // 31
    field(13, 18, 31, 6, 33, 32, 35, 'U', 25, "Enter phone number, F1 for help, or ESCape to exit."),      // 32
    field(14, 18, 32, 7, 34, 33, 18, 'U', 26, "Toggle between options, F1 for help, or ESCape to exit."),  // 33
    field(15, 18, 33, 8, 35, 34, 2, 'C', 104,
          "Enter (Y)es for international market data retrieval, otherwise (N)o,F1 for help.", {.valid = "YN"}),  // 34
    field(16, 18, 34, 9, 4, 35, 2, 'C', 88, "Enter (Y)es for intraday data retrieval, otherwise (N)o or F1 for help.",
          {.valid = "YN"}),  // 35
    field(22, 23, 12, 36, -1, 36, 41, 'U', 9,
          "Enter additional modem setup string, F1 for help, or ESCape to exit."),  // 36
};

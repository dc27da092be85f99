// The routines around a call to a data service, for the dialer programs: the call's set-up from KRNCOMM.IDX, its
// status window and retry wait, the space it needs, the days it asks for, and the texts of requests and
// responses. Within this program only the dialer check is used, by the service choice.
#pragma once

#include <cstdint>

#include "common/settings/settings.h"
#include "modules/commset/record/comm_record.h"

struct CallSetup {
    int16_t service = service_dial_data;
    int16_t network = network_sprintnet;
    char phone[35] = {};
    char login[30] = {};
    char name[service_name_width + 1] = {};
    int16_t retry_minutes = 0;
    char intraday = 'N';
};

// The environment variable that holds Warner's five-character service code (a blank, a punctuation character, a
// digit and two capitals); without it no Warner login can be made.
constexpr const char* warner_code_variable = "KRN_WARNER_CODE";

// The service code when its dialer program is in the current folder (the name is left in out), else -1 after help
// page 100; -1 for any other code too.
int cset_dialer_program(int service, int unused, char* name_out);
// Whether the service's dialer is there, without a word to the user.
bool cset_dialer_present(int service);
// 0, or 1 when a required item of the service is empty.
int cset_call_setup(int service, ModemSettings& modem, CallSetup& setup, uint8_t* record);
// The same from KRNCOMM.IDX itself (service -1: the record's own); 1 without a word when the file is missing or
// short. No intraday letter, input limit or international network here.
int cset_call_setup_from_file(int service, ModemSettings& modem, CallSetup& setup);
// 0 when the service's login items and phone are all there, else 1 (1 for an unknown service).
int cset_credentials_present(int service, const uint8_t* record);

// The call window: the titled box with its labels and separators.
void cset_show_call_window(int labels_only);
void cset_call_frame(const char* title);
char* cset_call_title(char* out);
// Clears value area 1 status, 2 request, 3 response, 4 the bottom line, or 0 all four.
void cset_clear_call_lines(int area);
void cset_show_retrieving(const char* flags);
// Waits the set-up's retry minutes before the next call, showing the time elapsed; Esc ends it at once.
void cset_retry_wait(const CallSetup& setup);

// Working space for a call. With 0 requests at the start of a call: 0 enough, 28 too little (after help page 106);
// with n requests: 1 when the space left holds them, else 0 after two COMM.ER warnings. A failed query gives 0.
int cset_check_working_space(int requests);
// The free space of the ticker path's drive: after help page 105 its result below a million bytes, else a positive
// count (at most 32767, never wrapped); the DOS error when the query fails.
int cset_check_disk_space();
// 1 when MKTDATA.DAT and the three index files are there.
int cset_market_files_present();

struct MarketDayState {
    DayNumber today = 0;
    DayNumber market_day = 0;
    DayNumber previous = 0;  // the trading day before the market day
    int16_t intraday = 0;
    DayNumber market_date = 0;
    DayNumber ten_years_back = 0;
};
void cset_market_day_state(int type, MarketDayState& state, const char* opening, const char* closing);
void cset_request_days_setup(int type, int read_words, MarketDayState& state, uint16_t* words, uint8_t* record);
int cset_request_range(const MarketDayState& state, const uint16_t* words, const char* request, int first, int intraday,
                       int type, int from, int to, int16_t* start, int16_t* end, int16_t* last, int16_t* wanted);
DayNumber cset_last_trading_day();

// Texts of requests and responses.
void date_to_yymmdd(DayNumber day, char* out);  // YYMMDD in any date order
int date_yymmdd_to_text(char* text);            // YYMMDD becomes MM/DD/YY; 1 when that is not digits and slashes
int txt_next_token(int type, int16_t* pos, const char* text, char* out);
int txt_char_position(const char* text, char ch);  // 1-based, 0 when absent
void txt_remove_blanks(char* text);
void txt_trim_right(char* text);
void txt_insert_char_at(char* text, char ch, int pos);
void txt_delete_char_at(char* text, int pos);
void txt_two_digits(int value, char* out, int add_separator, char separator);
int cset_response_word_kind(const char* text);
int time_parse_hms(const char* text, int16_t* h, int16_t* m, int16_t* s);
int time_check_hms(int h, int m, int s);

// The fields of the settings form and the dialer screens: where a key leads (Home and PgUp go to field 0, End and
// PgDn to the last), and a Yes/No cell.
int cset_next_form_field(int accepted, const struct FieldDesc& field, int current, int extended, int key, int last);
char cset_toggle_yes_no(int with_prompt, int row, int col, char value, int* extended, int* key);

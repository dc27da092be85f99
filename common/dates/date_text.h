// Dates and times as texts in the numbered forms, the DOS clock, elapsed time and timed waits.
#pragma once

#include <cstdint>

struct ClockTime {
    int16_t hours, minutes, seconds, hundredths;
};

int date_format(char* out, int year, int month, int day, int code);
int date_format_months(char* out, int year, int month, int day, int months_to_add, int code);
int date_format_quarter(char* out, int year, int month, int day, int quarters_to_add, int code);
int date_format_month_year(char* out, int century, int yy, int month, int day, int code);
int32_t date_day_count(int year, int month, int day);
int date_weekday(int year, int month, int day);
// Today's date of the DOS calendar, with the four-digit year.
void date_read_today(int& year, int& month, int& day);
int date_today_text(char* out, int code);
int time_format(char* out, int hours, int minutes, int seconds, int hundredths, int code);
int time_now_text(char* out, int code);
int time_read_clock(int& hours, int& minutes, int& seconds, int& hundredths);
const double* time_elapsed(const ClockTime& start, const ClockTime& end, int& hours, int& minutes, int& seconds,
                           int& hundredths);
int time_wait(int hours, int minutes, int seconds, int hundredths);

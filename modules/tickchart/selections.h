// The five ways of choosing what to chart, each a screen of its own, and the walks over the lists behind them.
#pragma once

// The screens of the five function codes.
void pchart_job_single_ticker();
void pchart_job_selected();
void pchart_job_group();
void pchart_job_portfolio();
void pchart_job_tag_list();

void pchart_job_all_active();
// The last chart's result (-4: stopped); failed is set when a chart or the account failed.
int pchart_job_account(const char* account_id, int interactive, int& failed);
void pchart_job_all_accounts();
int pchart_chart_group(const char* group, int with_members, int interactive, int& failed);
void pchart_job_all_groups(int with_members);

// The help messages of the module's message file.
namespace ticker_message {
constexpr int some_failed = 4, not_on_file = 5, already_listed = 6, no_ticker_list = 7, no_account = 8,
              no_account_list = 9, no_group_file = 10, no_group_list = 11, tag_list_empty = 12;
}

// The series that the market rules read, computed after each load from the Dow Jones bars and the breadth figures
// with the rules' own fixed periods, whatever the screen's constants say.
#pragma once

#include "modules/mktscreen/compute/market_rules.h"

// Over bars 0 to count - 1 of chart_series and market_series.breadth, start bar as the screen's (1).
void mkt_calc_rule_series(int count, int start);
// The Dow Jones part alone: its three averages of the close, the close as a percentage of the middle one, the
// oscillator and the ESA trend code.
void mkt_calc_dow_esa(int count, MarketRuleSeries& out);

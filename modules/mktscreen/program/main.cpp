// KRNMOD8A: started by the shell as `KRNMOD8A T 1552` in a data folder.
#include "modules/mktscreen/program/market_chart_screen.h"

int main(int argc, char** argv) {
    mod_main(market_screen_module, argc, argv);
}

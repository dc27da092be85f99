// MKTCHART: started by the shell as `MKTCHART T 1632` in a data folder.
#include "modules/mktchart/module.h"

int main(int argc, char** argv) {
    mod_market_chart_main(argc, argv);
}

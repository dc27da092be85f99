// KRNMOD9D: started by the shell as `KRNMOD9D T <code>` in a data folder.
#include "modules/tickchart/module.h"

int main(int argc, char** argv) {
    mod_ticker_chart_main(argc, argv);
}

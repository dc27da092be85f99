// krn-sample FOLDER [--tickers N] [--date YYYY-MM-DD]: a made-up data folder for trying the programs.
#include "tools/sample/sample.h"

int main(int argc, char** argv) {
    return sample_main(argc, argv);
}

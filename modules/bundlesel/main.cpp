// RPTSEL: the choice of the bundled reports.
#include "modules/bundlesel/bundle_selection.h"

int main(int argc, char** argv) {
    rptsel_main(argc, argv);
}

// PFTRPTS: the portfolio reports.
#include "modules/pftreports/pftreports.h"

int main(int argc, char** argv) {
    pft_reports_main(argc, argv);
}

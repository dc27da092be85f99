// KRNMOD9B: Find Option Data, or with ALLCHK the check of every optionable ticker's option file.
#include "modules/options/find/find_option_data.h"

int main(int argc, char** argv) {
    opt_main(argc, argv);
}

// KRNMOD8B: started by the shell as `KRNMOD8B T 1568` (the chart) or `KRNMOD8B T 1569 [FIRST LAST [B]]` (the update).
#include "modules/access/program/zuzeza_screen.h"

int main(int argc, char** argv) {
    mod_main(zuzeza_module, argc, argv);
}

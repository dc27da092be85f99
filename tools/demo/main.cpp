// krn-demo: start it as `krn-demo T 1` in a data folder that holds KRNDEMO.MSG.
#include "tools/demo/demo_screen.h"

int main(int argc, char** argv) {
    mod_main(demo_module, argc, argv);
}

// KRNMOD5: the communications settings form, started by the shell with function 304.
#include "modules/commset/form/form.h"

int main(int argc, char** argv) {
    cset_main(argc, argv);
}

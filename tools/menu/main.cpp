// KRN: the menu. A program that ends starts it again with "T" and its function code, which selects that entry.
#include <cstdlib>

#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "tools/menu/menu.h"

int main(int argc, char** argv) {
    mod_build_args(argc, argv);
    mem_install_new_handler();
    parm_set_defaults();
    parm_sync(0);
    menu_run(module_args.count > 2 ? std::atol(module_args.list[2]) : 0);
}

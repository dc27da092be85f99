// KRNMOD6B and KRNMOD3B: the two programs that the portfolio reports hand over to. KRNMOD6B follows a new report
// database and starts the reports again, so that the report asked for appears; KRNMOD3B drives a report bundle.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/bundle/bundle.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "platform/pc/program.h"

namespace {

const char* argument(int n) {
    return module_args.count > n ? module_args.list[n] : "";
}

void start(int argc, char** argv) {
    mem_install_new_handler();
    mod_build_args(argc, argv);
    parm_set_defaults();
    parm_sync(0);
}

}  // namespace

[[noreturn]] void after_regeneration_main(int argc, char** argv) {
    start(argc, argv);
    std::string arguments;
    for (int i = 1; i < module_args.count; ++i) arguments += std::string(i > 1 ? " " : "") + module_args.list[i];
    mod_exec_next("PFTRPTS.EXE", arguments.c_str());
    pc_exit(0);
}

[[noreturn]] void report_bundle_main(int argc, char** argv) {
    start(argc, argv);
    const std::string head = std::string(argument(1)) + " " + argument(2);
    // The reports hand back 4 when they are done.
    if (std::strcmp(argument(3), "4") == 0) {
        mod_exec_next("KRN.EXE", head.c_str());
        pc_exit(0);
    }
    scr_show_bundle_window(0);
    scr_show_bundle_window(4);
    char flags[control_line_size];
    char generate[control_line_size];
    parm_read_report_flags(flags);
    parm_genrpts_flag(0, generate);
    const char* regenerate = generate[0] == 'Y' ? "3" : "1";
    mod_exec_next("PFTRPTS.EXE", (head + " " + flags + " " + regenerate).c_str());
    pc_exit(0);
}

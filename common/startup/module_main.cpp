// The main routine that every program of the system shares; a program brings only its ModuleSpec.
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/help/help.h"
#include "common/memory/memory.h"
#include "common/settings/settings.h"
#include "common/startup/startup.h"
#include "platform/dos/files.h"
#include "platform/pc/program.h"

namespace {

bool started_by_the_chain(const ModuleSpec& spec) {
    if (module_args.count < 2) return false;
    const char mode = module_args.list[1][0];
    if (mode == 0 || std::strchr(spec.modes, mode) == nullptr) return false;
    return !spec.accepts || (module_args.count > 2 && spec.accepts(std::atol(module_args.list[2])));
}

void open_help_file(const ModuleSpec& spec) {
    help_name_file(spec.help_file);
    help_show_page(0);
}

}  // namespace

void mod_refuse_start() {
    const char line[] = "Please type DUVO <CR> to Start ZEQ Varentis\n";
    dos_write(1, line, static_cast<int>(sizeof line - 1));
}

std::string mod_next_arguments(NextArguments rule) {
    const char* mode = module_args.count > 1 ? module_args.list[1] : "";
    const char* code = module_args.count > 2 ? module_args.list[2] : nullptr;
    if (rule == NextArguments::chart_screen) return std::string("T ") + (code ? code : "") + " 0";
    return code ? std::string(mode) + " " + code : std::string(mode);
}

void mod_main(const ModuleSpec& spec, int argc, char** argv) {
    mem_install_new_handler();
    mod_build_args(argc, argv);
    if (!started_by_the_chain(spec)) {
        mod_refuse_start();
        pc_exit(0);
    }
    parm_set_defaults();
    // Set before the settings are read: a missing page's window must not wait for a key nobody will press.
    help_unattended = spec.unattended ? 1 : 0;
    if (spec.help_first) open_help_file(spec);
    parm_sync(0);
    if (!spec.help_first) open_help_file(spec);

    ModuleChain next;
    // The shell always passes a code; without one no function is selected.
    if (module_args.count > 2 && spec.run) spec.run(std::atol(module_args.list[2]), next);

    help_show_page(-1);
    if (next.program.empty()) pc_exit(0);
    if (next.arguments.empty()) next.arguments = mod_next_arguments(spec.next_arguments);
    if (spec.overlaid)
        mod_leave_overlaid(next.program.c_str(), next.arguments.c_str());
    else
        mod_exec_next(next.program.c_str(), next.arguments.c_str());
    pc_exit(0);
}

// KRNMOD5's main routine and the edit of KRNCOMM.IDX: the record is created with the defaults when missing, then
// edited on the form and written back.

#include "common/device/device.h"
#include "common/files/files.h"
#include "common/startup/startup.h"
#include "modules/commset/form/form.h"
#include "platform/dos/files.h"

namespace {

constexpr long function_code = 304;

void run(long, ModuleChain& next) {
    cset_create_default_record();
    cset_edit_record_file();
    // Within a report bundle the bundle goes on by itself.
    if (module_args.list[1][0] == mode_bundle) next.program.clear();
    kbd_flush();
    scr_set_cursor(25, 0);
    scr_cursor_shape(0, 12, 13);
}

}  // namespace

int cset_edit_record_file() {
    const int handle = dos_open_file(comm_file_name, dos_open::read_write | dos_open::binary | dos_open::private_file);
    if (const int rc = file_check_open(handle, comm_file_name, 0)) return rc;
    uint8_t record[comm_record_size];
    int result = 1;
    if (blk_read(handle, 1, record) == comm_record_size) result = cset_edit_form(handle, record);
    const int closed = file_close(handle);
    return result == 0 ? closed : result;
}

void cset_main(int argc, char** argv) {
    // Only the shell's function 304 (or a report bundle's) runs the form; anything else is told how to start.
    static const ModuleSpec spec{.help_file = "KRNMOD5.MSG",
                                 .modes = "TX",
                                 .unattended = true,
                                 .help_first = true,
                                 .accepts = [](long code) { return code == function_code; },
                                 .run = run};
    mod_main(spec, argc, argv);
}

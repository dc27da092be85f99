// ACCESS.DAT of the sample folder: the Zuzeza index update itself, run over the sample's stocks for every day the
// sample's prices cover, so the file is what a user's own update would have written.
#include "common/settings/settings.h"
#include "modules/access/update/access_update.h"
#include "platform/pc/machine.h"
#include "tools/sample/sample.h"

int sample_write_access_index(const SampleWorld& world) {
    if (world.days.empty()) return 0;
    // The update shows its progress and asks the keyboard for Esc; here nobody watches, so it runs on a machine
    // of its own, away from any window.
    pc_use_private_machine();
    pc_reset();
    const DayNumber kept = settings.market_date;
    settings.market_date = world.market_date;
    const int result = acc_update(0, world.market_date, world.days.front(), world.market_date, 0, 12, 46, 14, 46, 2);
    settings.market_date = kept;
    return result != 0 ? 1 : 0;
}

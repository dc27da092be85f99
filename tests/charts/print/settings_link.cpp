// These tests set the printer code directly and link no reader of the settings page; a program's own definition
// of the settings takes the place of this one.
#include "common/settings/settings.h"

[[gnu::weak]] Settings settings;

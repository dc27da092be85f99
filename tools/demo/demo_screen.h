// The demo program's functions: 1 the field screen, 2 the second run that the first one chains to.
#pragma once

#include "common/startup/startup.h"

namespace demo_code {
constexpr long fields = 1;
constexpr long second_run = 2;
}  // namespace demo_code

extern const ModuleSpec demo_module;

// The printer kind of the settings as the chart printing tells it apart: the code is compared exactly, and any code
// other than P24, HPL and HPD is printed as on a 9-pin printer.
#pragma once

#include <string_view>

enum class PrinterKind { oth, p24, hpl, hpd };

PrinterKind pchart_printer_kind_of(std::string_view code);
// The kind of `settings.printer`.
PrinterKind pchart_printer_kind();
bool pchart_printer_is_hp();

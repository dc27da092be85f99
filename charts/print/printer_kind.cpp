// Which of the four printer streams the settings' printer code selects.
#include "charts/print/printer_kind.h"

#include "common/settings/settings.h"

// Maps the printer code of the settings to a printer kind; the comparison is case-sensitive, so
// "hpl" counts as oth.
PrinterKind pchart_printer_kind_of(std::string_view code) {
    if (code == "P24") return PrinterKind::p24;
    if (code == "HPL") return PrinterKind::hpl;
    if (code == "HPD") return PrinterKind::hpd;
    return PrinterKind::oth;
}

// The setting is read anew at each call, so it should not change during a print.
PrinterKind pchart_printer_kind() {
    return pchart_printer_kind_of(settings.printer);
}

bool pchart_printer_is_hp() {
    const PrinterKind kind = pchart_printer_kind();
    return kind == PrinterKind::hpl || kind == PrinterKind::hpd;
}

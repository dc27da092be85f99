// Telling the printer from its stream. The scan steps over the data of dot-matrix bit images, so that image bytes
// are never taken for commands.
#include "platform/paper/printer_guess.h"

namespace {

// Walks the stream from one ESC to the next and settles on an HP printer at the first command of
// PCL shape. Only then is the whole stream searched for the commands that mean a LaserJet.
// Dot-matrix images are stepped over by their length, and whether one used 24 pins decides if no
// PCL turns up.
bool lower(int c) {
    return c >= 'a' && c <= 'z';
}
bool digit(int c) {
    return c >= '0' && c <= '9';
}

bool laserjet_commands(std::span<const uint8_t> b) {
    for (size_t i = 0; i + 2 < b.size(); ++i)
        if (b[i] == 27 && ((b[i + 1] == '(' && b[i + 2] == 's') || (b[i + 1] == '&' && b[i + 2] == 'k'))) return true;
    return false;
}

}  // namespace

PaperPrinter paper_guess_printer(std::span<const uint8_t> b) {
    bool pins24 = false;
    const size_t n = b.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (b[i] != 27) continue;
        const int c = b[i + 1];
        const int d = i + 2 < n ? b[i + 2] : -1;
        const size_t columns = i + 4 < n ? b[i + 3] + 256u * b[i + 4] : 0;
        if ((c == '&' || c == '*' || c == '(' || c == ')') && (lower(d) || (c == '(' && digit(d))))
            return laserjet_commands(b) ? PaperPrinter::laserjet : PaperPrinter::deskjet;
        if (c == 'K' || c == 'L' || c == 'Y' || c == 'Z') {
            // Low byte first: 44 and 1 make 300 data bytes. The jump ends on the last of them and
            // the loop's own step leaves it.
            const size_t count = i + 3 < n ? b[i + 2] + 256u * b[i + 3] : 0;
            i += 3 + count;
        } else if (c == '*' && d >= 0 && d <= 40) {
            if (d >= 32) pins24 = true;
            // Modes from 32 up have three bytes a column, so 100 columns are 300 bytes.
            i += 4 + columns * (d >= 32 ? 3 : 1);
        } else if (c == '^' && d >= 0) {
            i += 4 + columns * 2;
        } else {
            ++i;
        }
    }
    return pins24 ? PaperPrinter::twenty_four_pin : PaperPrinter::nine_pin;
}

// The article is part of the name because the PDF title puts it after "Printout for".
const char* paper_printer_name(PaperPrinter printer) {
    switch (printer) {
        case PaperPrinter::nine_pin:
            return "a 9-pin dot-matrix printer";
        case PaperPrinter::twenty_four_pin:
            return "a 24-pin dot-matrix printer";
        case PaperPrinter::laserjet:
            return "an HP LaserJet";
        case PaperPrinter::deskjet:
            return "an HP DeskJet";
    }
    return "";
}

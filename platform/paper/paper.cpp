// Printing a stream on the printer it was made for, and the file-to-file conversion of krn-paper.
#include "platform/paper/paper.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/paper/epson.h"
#include "platform/paper/pcl.h"
#include "platform/paper/pdf_output.h"

// Guesses the printer from the bytes, sets the printout's resolution to suit it and lets the
// matching interpreter mark the sheets. The conversion hands the result to the PDF writer. The
// resolution has to be set before anything is marked, since a sheet copies it when it is first
// made. Errors travel back as text, empty on success.
Printout paper_print(std::span<const uint8_t> bytes) {
    Printout out;
    const PaperPrinter printer = paper_guess_printer(bytes);
    out.printer = paper_printer_name(printer);
    switch (printer) {
        case PaperPrinter::nine_pin:
            out.dpi_x = 240, out.dpi_y = 216;  // 60, 120 and 240 dots an inch across; line spacing in 216ths
            paper_print_epson(bytes, false, out);
            break;
        case PaperPrinter::twenty_four_pin:
            out.dpi_x = 360, out.dpi_y = 180;
            paper_print_epson(bytes, true, out);
            break;
        case PaperPrinter::laserjet:
        case PaperPrinter::deskjet:
            out.dpi_x = 300, out.dpi_y = 300;
            paper_print_pcl(bytes, out);
            break;
    }
    return out;
}

std::string paper_convert(const std::string& in, const std::string& out) {
    std::ifstream file(in, std::ios::binary);
    if (!file) return "cannot read " + in;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return "cannot read " + in;
    return paper_write_pdf(paper_print(bytes), out);
}

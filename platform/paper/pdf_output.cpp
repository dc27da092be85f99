// The PDF of a printout, through libharu.
#include "platform/paper/pdf_output.h"

#include <hpdf.h>

#include <vector>

namespace {

// Builds the document in memory, one page a sheet with inches turned into points, and saves it at
// the end. libharu reports failures through a callback that stores a message while the drawing
// goes on. The message is looked at before saving and is what the caller gets.
constexpr double points = 72.0;

// Frees the document on every return from paper_write_pdf(). Its address is the callback's user
// pointer, so it must stay in place while the document lives.
struct Doc {
    HPDF_Doc pdf = nullptr;
    std::string error;
    ~Doc() {
        if (pdf) HPDF_Free(pdf);
    }
};

void on_error(HPDF_STATUS error_no, HPDF_STATUS detail_no, void* user) {
    auto* doc = static_cast<Doc*>(user);
    // The first error is kept, as later ones may only follow from it.
    if (doc->error.empty())
        doc->error = "PDF library error " + std::to_string(error_no) + " (" + std::to_string(detail_no) + ")";
}

// The dots as a DeviceGray image of one bit a cell, in which 1 is white.
void draw_dots(Doc& doc, HPDF_Page page, const Sheet& s) {
    std::vector<uint8_t> image(s.dots.size());
    // A set bit is a mark on the sheet but white in the image, so all bits are turned over.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(~s.dots[i]);
    HPDF_Image img = HPDF_LoadRawImageFromMem(doc.pdf, image.data(), s.width, s.height, HPDF_CS_DEVICE_GRAY, 1);
    if (!img) return;
    HPDF_Page_DrawImage(page, img, 0, 0, static_cast<HPDF_REAL>(sheet_width * points),
                        static_cast<HPDF_REAL>(sheet_height * points));
}

HPDF_Font font_of(Doc& doc, const TextStyle& style) {
    const char* name = style.bold && style.italic ? "Courier-BoldOblique"
                       : style.bold               ? "Courier-Bold"
                       : style.italic             ? "Courier-Oblique"
                                                  : "Courier";
    return HPDF_GetFont(doc.pdf, name, "WinAnsiEncoding");
}

void draw_text(Doc& doc, HPDF_Page page, const TextRun& run) {
    // Courier advances 0.6 of its size; the horizontal scale makes that the printer's pitch.
    const double size = run.style.size;
    // At 12 points and 0.1 inch, 7.2 / 7.2 gives 100 percent; at 16.67 characters an inch it is
    // about 60.
    const double scale = run.style.advance * points / (0.6 * size) * 100.0;
    const auto x = static_cast<HPDF_REAL>(run.x * points);
    // PDF measures from the bottom: a baseline at 0.625 inches is (11 - 0.625) * 72 = 747 points
    // up.
    const auto y = static_cast<HPDF_REAL>((sheet_height - run.baseline) * points);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font_of(doc, run.style), static_cast<HPDF_REAL>(size));
    HPDF_Page_SetHorizontalScalling(page, static_cast<HPDF_REAL>(scale));
    HPDF_Page_TextOut(page, x, y, run.text.c_str());
    HPDF_Page_EndText(page);
    if (run.style.underline) {
        const auto length = static_cast<HPDF_REAL>(run.text.size() * run.style.advance * points);
        HPDF_Page_SetLineWidth(page, 0.6f);
        HPDF_Page_MoveTo(page, x, y - 1.5f);
        HPDF_Page_LineTo(page, x + length, y - 1.5f);
        HPDF_Page_Stroke(page);
    }
}

}  // namespace

std::string paper_write_pdf(const Printout& printout, const std::string& path) {
    Doc doc;
    doc.pdf = HPDF_New(on_error, &doc);
    if (!doc.pdf) return "the PDF library could not start";
    HPDF_SetCompressionMode(doc.pdf, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc.pdf, HPDF_INFO_TITLE, ("Printout for " + printout.printer).c_str());
    HPDF_SetInfoAttr(doc.pdf, HPDF_INFO_CREATOR, "krn-paper");
    const int count = printout.sheet_count();
    for (int n = 0; n < count; ++n) {
        HPDF_Page page = HPDF_AddPage(doc.pdf);
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(sheet_width * points));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(sheet_height * points));
        const auto it = printout.sheets.find(n);
        // A number without a sheet still gets its empty page, which keeps the later pages in
        // place.
        if (it == printout.sheets.end()) continue;
        // The image covers the whole page, so it has to be drawn before the text.
        if (it->second.has_dots) draw_dots(doc, page, it->second);
        for (const TextRun& run : it->second.texts) draw_text(doc, page, run);
    }
    // Nothing is saved after an error. The second test keeps a message the callback stored during
    // the save itself.
    if (doc.error.empty() && HPDF_SaveToFile(doc.pdf, path.c_str()) != HPDF_OK && doc.error.empty())
        doc.error = "could not write " + path;
    return doc.error;
}

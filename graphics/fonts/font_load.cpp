// Loading fonts into the slots: the board fonts by name, and the four font file kinds by the end of the name,
// read from a file or taken from an image in memory.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "graphics/fonts/fonts.h"
#include "graphics/modes/gfx_state.h"
#include "graphics/modes/system_calls.h"
#include "platform/pc/fonts.h"

namespace {

// The kind follows from the end of the file name alone. `scrambled` has the plain layout with its
// glyph bytes XORed and its first character stored 32 too low.
enum class FontKind { none, packed, set, scrambled, plain };

// The first 13 bytes of a plain font header, in slot order, and the widths behind them.
namespace gen_header {
// The two byte counts are 16-bit words, hence the steps from 6 to 8 to 10. Glyphs follow 96 width
// bytes: 13 + 96 = 109.
constexpr int ascent = 0, count = 1, first_char = 2, proportional = 3, cell_width = 4, cell_height = 5,
              bytes_per_row = 6, bytes_per_glyph = 8, space_advance = 10, h_gap = 11, v_gap = 12, widths = 13,
              glyphs = 109;
}
namespace set_header {
// `widths` and `tables` share offset 59 because a header holds one or the other, depending on the
// font type. Six tables of 95 words take 6 * 190 bytes, which puts the glyphs of a multi-table
// font at 59 + 1140 = 1199.
constexpr int font_type = 0, ascent_plus_one = 15, count = 16, first_char = 17, proportional = 18, cell_width = 19,
              cell_height = 20, bytes_per_row = 21, space_advance = 22, h_gap = 23, v_gap = 24, widths = 59,
              tables = 59, table_bytes = 190, glyphs = 344, multi_table_glyphs = 1199;
}
namespace packed_header {
constexpr int bytes_per_glyph = 0, cell_width = 2, bands = 3, count = 4, h_gap = 6, size = 8;
}

constexpr int key_size = 14;
using FontKey = std::array<uint8_t, key_size>;

// The descrambling key of the scrambled and packed fonts, from KRN_FONT_KEY (28 hex digits).
std::optional<FontKey> font_key() {
    const char* text = std::getenv("KRN_FONT_KEY");
    // A missing key, a wrong length or a digit that is not hex all give no key; the loaders then
    // answer `unknown_kind` for the fonts that need one.
    if (!text || std::strlen(text) != 2 * key_size) return std::nullopt;
    FontKey key{};
    for (int i = 0; i < 2 * key_size; ++i) {
        const int c = std::toupper(static_cast<unsigned char>(text[i]));
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return std::nullopt;
        // The first digit of a pair ends up in the high half: 3 then A gives 03h, then 3Ah. This
        // relies on the key starting out as zeros.
        key[i / 2] = static_cast<uint8_t>(key[i / 2] << 4 | v);
    }
    return key;
}

bool ends_with(std::string_view s, std::string_view end) {
    // The size test must come first, or the unsigned subtraction would wrap for a name shorter
    // than the ending.
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Compares with capitals only, so load_file raises the name to upper case before it calls this.
FontKind kind_of(std::string_view name) {
    if (ends_with(name, "FY") || ends_with(name, "FYI")) return FontKind::packed;
    if (ends_with(name, "SET")) return FontKind::set;
    if (ends_with(name, "SMS")) return FontKind::scrambled;
    if (ends_with(name, "GEN")) return FontKind::plain;
    return FontKind::none;
}

// Low byte first, read a byte at a time, so the word may lie at an odd address.
uint16_t word_at(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Fills only what the header carries; the magnification and the glyph pointer stay as the caller's
// copy of the slot had them. `h` must hold the full 109 bytes.
void read_gen_header(FontSlot& f, const uint8_t* h) {
    using namespace gen_header;
    f.ascent = h[ascent], f.count = h[count], f.first_char = h[first_char], f.proportional = h[proportional];
    f.cell_width = h[cell_width], f.cell_height = h[cell_height];
    f.bytes_per_row = word_at(h + bytes_per_row), f.bytes_per_glyph = word_at(h + bytes_per_glyph);
    f.space_advance = h[space_advance], f.h_gap = h[h_gap], f.v_gap = h[v_gap];
    std::memcpy(f.widths, h + widths, sizeof f.widths);
}

void read_set_header(FontSlot& f, const uint8_t* h) {
    using namespace set_header;
    f.font_type = h[font_type];
    f.ascent = static_cast<uint8_t>(h[ascent_plus_one] - 1);
    f.count = h[count], f.first_char = h[first_char], f.proportional = h[proportional];
    f.cell_width = h[cell_width], f.cell_height = h[cell_height];
    f.bytes_per_row = h[bytes_per_row];
    // This header has no glyph size of its own, so it is computed: 14 rows of 2 bytes make 28.
    f.bytes_per_glyph = static_cast<uint16_t>(h[cell_height] * h[bytes_per_row]);
    f.space_advance = h[space_advance], f.h_gap = h[h_gap], f.v_gap = h[v_gap];
    // In a multi-table font the tables lie at this offset, and read_tables derives the widths from
    // them instead.
    if (f.font_type != font_type_multi_table) std::memcpy(f.widths, h + widths, sizeof f.widths);
}

// The six tables of a multi-table font, copied out of the header, and the slot's widths from the width table.
void read_tables(int slot, FontSlot& f, const uint8_t* h) {
    auto& tables = gfx_state.font_tables[slot];
    for (int t = 0; t < 6; ++t) {
        // The copy belongs to the slot, so the pointers in `f.tables` outlive the header buffer.
        // They hold until these vectors are assigned again or dropped.
        tables[t].assign(95, 0);
        for (int i = 0; i < 95; ++i)
            tables[t][i] = static_cast<int16_t>(word_at(h + set_header::tables + t * set_header::table_bytes + 2 * i));
        f.tables[t] = tables[t].data();
    }
    // Table 1 holds the widths as words; only the low byte fits the slot's width field.
    for (int i = 0; i < 95; ++i) f.widths[i] = static_cast<uint8_t>(tables[1][i] & 0xFF);
}

// The key restarts at `data[0]`, so the pointer must be the first glyph byte and not somewhere
// inside the glyphs.
void unscramble(uint8_t* data, size_t size, const FontKey& key) {
    for (size_t i = 0; i < size; ++i) data[i] ^= key[i % key_size];
}

// Reads `count` bytes in pieces that a DOS read can take; false when fewer came.
bool read_all(int handle, uint8_t* into, size_t count) {
    while (count) {
        // A piece of 7000h bytes keeps the count within the signed 16 bits of `done`. A request
        // for 60000 bytes goes as 28672, 28672 and 2656.
        const int piece = static_cast<int>(std::min<size_t>(count, 0x7000));
        int16_t done = 0;
        if (gfx_dos_read(handle, piece, into, done) || done != piece) return false;
        into += piece, count -= static_cast<size_t>(piece);
    }
    return true;
}

// Seeks to the end to learn the length and then returns to the start, so the caller's old file
// position is lost. It gives -1 when the first seek fails.
int32_t file_length(int handle) {
    int32_t end = 0, back = 0;
    if (gfx_dos_seek(handle, 2, 0, end)) return -1;
    gfx_dos_seek(handle, 0, 0, back);
    return end;
}

// Reads the glyph data from `offset` into the slot's own memory. A file that holds less than the header promises
// is refused: the slot stays empty.
int read_glyphs(int slot, FontSlot& f, int handle, int32_t offset, size_t size) {
    FontSlot& target = gfx_state.fonts[slot];
    std::vector<uint8_t>& memory = gfx_state.font_memory[slot];
    memory.assign(size, 0);
    int32_t position = 0;
    if (gfx_dos_seek(handle, 0, offset, position)) {
        // A failed seek still installs the slot, over zeroed memory. The error is returned, but
        // the slot then holds a blank font that must be unloaded before another load.
        f.glyphs = memory.data(), f.glyph_bytes = memory.size();
        target = f;
        return font_error::seek_failed;
    }
    if (!read_all(handle, memory.data(), size)) {
        memory.clear();
        // read_tables may already have filled the slot's tables, so they go together with the
        // glyph memory. The slot record itself has not been written yet.
        gfx_state.font_tables[slot] = {};
        return font_error::short_glyphs;
    }
    // The slot points into the vector, which must not be resized or reassigned while the font is
    // loaded.
    f.glyphs = memory.data(), f.glyph_bytes = memory.size();
    target = f;
    return font_error::loaded;
}

int load_plain_file(int slot, int handle, const FontKey* key) {
    uint8_t h[gen_header::glyphs];
    int16_t done = 0;
    if (gfx_dos_read(handle, sizeof h, h, done) || done != static_cast<int16_t>(sizeof h))
        return font_error::short_header;
    // Starting from the slot's own record keeps what the header lacks, such as the magnification
    // of 1 that gfx_font_load has just set.
    FontSlot f = gfx_state.fonts[slot];
    read_gen_header(f, h);
    const int rc = read_glyphs(slot, f, handle, gen_header::glyphs, static_cast<size_t>(f.count) * f.bytes_per_glyph);
    if (rc == 0 && key) {
        // read_glyphs has already copied `f` into the slot, so the glyphs and the first character
        // are put right there; a change to `f` would have no effect. A stored first character of 1
        // becomes 33.
        unscramble(gfx_state.font_memory[slot].data(), gfx_state.font_memory[slot].size(), *key);
        gfx_state.fonts[slot].first_char = static_cast<uint8_t>(gfx_state.fonts[slot].first_char + 32);
    }
    return rc;
}

int load_set_file(int slot, int handle) {
    // Sized for the longer header from the start, so that a multi-table font can read its
    // remaining 855 bytes in behind the first 344.
    std::vector<uint8_t> h(set_header::multi_table_glyphs, 0);
    int16_t done = 0;
    if (gfx_dos_read(handle, set_header::glyphs, h.data(), done) || done != set_header::glyphs)
        return font_error::short_header;
    FontSlot f = gfx_state.fonts[slot];
    read_set_header(f, h.data());
    const bool multi = f.font_type == font_type_multi_table;
    if (multi) {
        const int rest = set_header::multi_table_glyphs - set_header::glyphs;
        if (gfx_dos_read(handle, rest, h.data() + set_header::glyphs, done) || done != rest)
            return font_error::short_header;
    }
    const int32_t start = multi ? set_header::multi_table_glyphs : set_header::glyphs;
    // Leaves the file at its start, which does no harm because read_glyphs seeks to `start`
    // itself.
    const int32_t length = file_length(handle);
    if (length < start) return font_error::short_glyphs;
    // Only fixed-size glyphs can be checked this way. In a multi-table font each glyph has its own
    // size, and gfx_glyph_byte checks the offset at drawing time instead.
    if (!multi && static_cast<size_t>(f.count) * f.bytes_per_glyph > static_cast<size_t>(length - start))
        return font_error::short_glyphs;
    // Left until the length checks have passed, because it writes into the shared state and a
    // refused file should not.
    if (multi) read_tables(slot, f, h.data());
    f.first_char = static_cast<uint8_t>(f.first_char + (multi ? 31 : 32));
    // Takes everything up to the end of the file, which may be more than `count` glyphs need.
    return read_glyphs(slot, f, handle, start, static_cast<size_t>(length - start));
}

// The packed kind: the whole file unscrambled, 'U' bringing a run (count, value); glyphs stored as bands of eight
// rows, one byte a pixel column, turned here into rows.
int load_packed_file(int slot, int handle, const FontKey& key) {
    const int32_t length = file_length(handle);
    if (length < 0) return font_error::short_header;
    std::vector<uint8_t> raw(static_cast<size_t>(length));
    if (!read_all(handle, raw.data(), raw.size())) return font_error::short_header;
    std::vector<uint8_t> data;
    for (size_t i = 0; i < raw.size(); ++i) {
        // The key follows the position in the file, not in the output, so the bytes after a run
        // are still matched with the right key byte.
        const uint8_t b = raw[i] ^ key[i % key_size];
        // A run needs two bytes after the 'U'; in the last two bytes of the file a 'U' stands for
        // itself. Elsewhere 'U', 5, 0 yields five zero bytes, and a literal 'U' has to be written
        // as a run of one.
        if (b == 'U' && i + 2 < raw.size()) {
            const uint8_t count = raw[i + 1] ^ key[(i + 1) % key_size];
            const uint8_t value = raw[i + 2] ^ key[(i + 2) % key_size];
            data.insert(data.end(), count, value);
            i += 2;
        } else {
            data.push_back(b);
        }
    }
    if (data.size() < packed_header::size) return font_error::short_header;
    const int file_glyph = word_at(data.data() + packed_header::bytes_per_glyph);
    const int width = data[packed_header::cell_width], bands = data[packed_header::bands];
    const int count = data[packed_header::count];
    if (data.size() < packed_header::size + static_cast<size_t>(count) * file_glyph) return font_error::short_glyphs;
    FontSlot f = gfx_state.fonts[slot];
    f.count = static_cast<uint8_t>(count);
    // The font starts at '!', since a space is drawn as an advance only, set below to half the
    // cell width.
    f.first_char = 33;
    f.proportional = 1;
    f.cell_width = static_cast<uint8_t>(width);
    // Rounded up to whole bytes: a width of 10 gives (10 + 7) / 8 = 2. With two bands a glyph then
    // takes 2 * 2 * 8 = 32 bytes.
    f.bytes_per_row = static_cast<uint16_t>((width + 7) / 8);
    f.bytes_per_glyph = static_cast<uint16_t>(f.bytes_per_row * bands * 8);
    f.h_gap = data[packed_header::h_gap];
    f.v_gap = 0;
    f.space_advance = static_cast<uint8_t>(width / 2);
    std::vector<uint8_t>& memory = gfx_state.font_memory[slot];
    memory.assign(static_cast<size_t>(count) * f.bytes_per_glyph, 0);
    int lowest = -1;
    for (int g = 0; g < count; ++g)
        for (int b = 0; b < bands; ++b)
            for (int c = 0; c < width && b * width + c < file_glyph; ++c) {
                // Each band stores `width` column bytes, with the top row in bit 7.
                const uint8_t column = data[packed_header::size + static_cast<size_t>(g) * file_glyph + b * width + c];
                for (int k = 0; k < 8; ++k) {
                    if (!(column & (0x80 >> k))) continue;
                    const int row = b * 8 + k;
                    // With 2 bytes a row, band 1, bit 3 and column 10 give row 11, byte 11 * 2 + 1
                    // = 23 of the glyph and mask 80h >> 2 = 20h.
                    memory[static_cast<size_t>(g) * f.bytes_per_glyph + row * f.bytes_per_row + c / 8] |=
                        static_cast<uint8_t>(0x80 >> (c % 8));
                    lowest = std::max(lowest, row);
                }
            }
    const size_t widths_at = packed_header::size + static_cast<size_t>(count) * file_glyph;
    // The widths may be cut short or absent; the loop ends with the data and the remaining entries
    // keep what the slot had.
    for (size_t i = 0; i < 96 && widths_at + i < data.size(); ++i) f.widths[i] = data[widths_at + i];
    // The height is trimmed to the lowest row lit in the whole font, 0 if none is.
    // `bytes_per_glyph` still counts every row of the bands, so the step from glyph to glyph stays
    // right.
    f.cell_height = static_cast<uint8_t>(lowest + 1);
    f.ascent = f.cell_height;  // the glyphs stand on the baseline
    f.glyphs = memory.data(), f.glyph_bytes = memory.size();
    gfx_state.fonts[slot] = f;
    return font_error::loaded;
}

int load_file(int slot, char* name) {
    int16_t handle = 0;
    if (gfx_dos_open(name, 0, handle)) return font_error::not_opened;
    // Changes the caller's string, after the file was opened under the name as given. The name
    // must therefore be writable, not a literal.
    for (char* p = name; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    const FontKind kind = kind_of(name);
    const std::optional<FontKey> key = font_key();
    // Stands as the answer for an unknown ending and for a scrambled or packed font without a key.
    int rc = font_error::unknown_kind;
    switch (kind) {
        case FontKind::plain:
            rc = load_plain_file(slot, handle, nullptr);
            break;
        case FontKind::scrambled:
            if (key) rc = load_plain_file(slot, handle, &*key);
            break;
        case FontKind::set:
            rc = load_set_file(slot, handle);
            break;
        case FontKind::packed:
            if (key) rc = load_packed_file(slot, handle, *key);
            break;
        case FontKind::none:
            break;
    }
    gfx_dos_close(handle);
    // A failed seek has installed the slot as well. Unless the flag is cleared, gfx_font_unload
    // would take it for a board font and return before freeing its memory.
    if (rc == font_error::loaded || rc <= font_error::seek_failed) gfx_state.rom_flags[slot] = 0;
    return rc;
}

// An image in memory: the glyph pointer points into it and nothing is freed on unload.
int load_image(int slot, uint8_t* image) {
    FontSlot f = gfx_state.fonts[slot];
    // The source number, not a name, says which header the image has. No size is passed in, so the
    // image must hold the complete header and its glyphs.
    switch (gfx_state.font_source) {
        case 2: {
            read_set_header(f, image);
            const bool multi = f.font_type == font_type_multi_table;
            if (multi) read_tables(slot, f, image);
            f.first_char = static_cast<uint8_t>(f.first_char + (multi ? 31 : 32));
            f.glyphs = image + (multi ? set_header::multi_table_glyphs : set_header::glyphs);
            break;
        }
        case 3: {
            const std::optional<FontKey> key = font_key();
            if (!key) return font_error::unknown_kind;
            read_gen_header(f, image);
            // Works inside the caller's image, which must be writable and still scrambled on
            // entry.
            unscramble(image + gen_header::glyphs, static_cast<size_t>(f.count) * f.bytes_per_glyph, *key);
            f.first_char = static_cast<uint8_t>(f.first_char + 32);
            f.glyphs = image + gen_header::glyphs;
            break;
        }
        case 4:
            read_gen_header(f, image);
            f.glyphs = image + gen_header::glyphs;
            break;
        default:
            return font_error::unknown_kind;
    }
    f.glyph_bytes = static_cast<size_t>(f.count) * f.bytes_per_glyph;
    // Glyph offsets come from table 0 here, so count times glyph size says nothing about the
    // extent. The largest value lets the last test in gfx_glyph_byte pass, and the tables
    // themselves must stay within the image.
    if (f.font_type == font_type_multi_table) f.glyph_bytes = SIZE_MAX;
    gfx_state.fonts[slot] = f;
    gfx_state.rom_flags[slot] = 0;
    return font_error::loaded;
}

// The ROM table is read in place; the BIOS fonts come from the video BIOS's font call, which hands back the address.
struct BoardFont {
    // In capitals, because same_name raises only the requested name.
    const char* name;
    // The count goes into a byte in the slot, so 255 is the most it can hold.
    int ascent, height, count;
    const GlyphFont& (*glyphs)();
    // Also decides the line gap, which is the glyph height for a BIOS font and 8 otherwise, and
    // whether `rom_font_ptr` is set.
    bool from_bios;
};

const BoardFont board_fonts[] = {
    {"IBMROM", 6, 8, 128, pc_font_8x8, false},
    {"EGA8X8", 6, 8, 255, pc_font_8x8, true},
    {"EGA8X14", 10, 14, 255, pc_font_8x14, true},
    {"VGA8X16", 11, 16, 255, pc_font_8x16, true},
};

bool same_name(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != *b) return false;
    // Both strings must end together, so EGA8X1 does not match EGA8X14.
    return *a == 0 && *b == 0;
}

}  // namespace

// With `font_source` 0, `name` is a board font or, failing that, a file; with 2 to 4 it is really
// the address of an image. The slot must be empty.
int gfx_font_load(int slot, char* name) {
    if (slot < 0 || slot > 7) return font_error::bad_slot;
    GfxState& g = gfx_state;
    if (g.fonts[slot].glyphs) return font_error::in_use;
    // Set before loading because the file and image loaders begin with a copy of the slot.
    g.fonts[slot].x_mag = 1, g.fonts[slot].y_mag = 1;
    if (g.font_source == 0) {
        for (const BoardFont& b : board_fonts) {
            if (!same_name(name, b.name)) continue;
            // A fresh record and not a copy, so nothing of a font that was in the slot before
            // remains.
            FontSlot f;
            f.ascent = static_cast<uint8_t>(b.ascent);
            f.count = static_cast<uint8_t>(b.count);
            f.cell_width = 8, f.cell_height = static_cast<uint8_t>(b.height);
            f.bytes_per_row = 1, f.bytes_per_glyph = static_cast<uint16_t>(b.height);
            f.space_advance = 8;
            f.v_gap = static_cast<uint8_t>(b.from_bios ? b.height : 8);
            f.glyphs = b.glyphs().rows;
            f.glyph_bytes = static_cast<size_t>(256) * b.height;
            g.fonts[slot] = f;
            g.rom_flags[slot] = 1;
            if (b.from_bios) g.rom_font_ptr = f.glyphs;
            return font_error::loaded;
        }
        return load_file(slot, name);
    }
    if (g.font_source == 1) return font_error::unknown_kind;
    return load_image(slot, reinterpret_cast<uint8_t*>(name));
}

// A null glyph pointer is what marks a slot empty; the other metrics stay behind. Board fonts and
// images own no memory, so only the pointer is dropped for them. What is released depends on
// `font_source` at the time of this call.
int gfx_font_unload(int slot) {
    if (slot < 0 || slot > 7) return font_error::bad_slot;
    GfxState& g = gfx_state;
    FontSlot& f = g.fonts[slot];
    if (!f.glyphs) return font_error::in_use;
    f.glyphs = nullptr;
    f.glyph_bytes = 0;
    if (g.rom_flags[slot]) return 0;
    if (g.font_source == 0) {
        g.font_memory[slot] = {};
        if (f.font_type == font_type_multi_table) {
            g.font_tables[slot] = {};
            for (auto& t : f.tables) t = nullptr;
        }
    }
    return 0;
}

// The outputs are written only on success. An empty slot is reported as `in_use`, as
// gfx_font_unload does.
int gfx_font_metrics(int slot, int& proportional, int& space_advance, int& h_gap, int& v_gap, int& height, int& width,
                     int& ascent) {
    if (slot < 0 || slot > 7) return font_error::bad_slot;
    const FontSlot& f = gfx_state.fonts[slot];
    if (!f.glyphs) return font_error::in_use;
    proportional = f.proportional, space_advance = f.space_advance, h_gap = f.h_gap, v_gap = f.v_gap;
    height = f.cell_height, width = f.cell_width, ascent = f.ascent;
    return 0;
}

// The upper bound is inclusive: the index one past the last glyph is returned, and that glyph draws blank.
int gfx_font_glyph_index(int slot, int ch) {
    if (slot < 0 || slot > 7) return -1;
    const FontSlot& f = gfx_state.fonts[slot];
    if (ch < f.first_char || ch > f.first_char + f.count) return -1;
    return ch - f.first_char;
}

// Answers 0 for whatever lies outside the glyph, so the blitter can walk the whole cell without
// checks and the rest comes out blank.
uint8_t gfx_glyph_byte(int slot, int glyph, int row, int column) {
    const FontSlot& f = gfx_state.fonts[slot];
    if (!f.glyphs || glyph < 0 || glyph >= f.count || row < 0 || column < 0) return 0;
    size_t at;
    if (f.font_type == font_type_multi_table && f.tables[0]) {
        // Tables 3 and 4 give this glyph's own bytes a row and rows, which may be less than the
        // cell's.
        if (glyph >= 95 || column >= f.tables[3][glyph] || row >= f.tables[4][glyph]) return 0;
        // Table 0 counts in units of 16 bytes, and the unsigned cast keeps entries above 32767
        // from turning negative. Entry 3 with 2 bytes a row, row 4, column 1 gives 48 + 8 + 1 =
        // 57.
        at = static_cast<size_t>(static_cast<uint16_t>(f.tables[0][glyph])) * 16 +
             static_cast<size_t>(row) * f.tables[3][glyph] + column;
    } else {
        // Without the column test, a column too far right would show the start of the next row.
        if (column >= f.bytes_per_row || static_cast<size_t>(row) * f.bytes_per_row + column >= f.bytes_per_glyph)
            return 0;
        // Glyph 2 of 28 bytes with 2 a row, row 3, column 1: 56 + 6 + 1 = 63.
        at = static_cast<size_t>(glyph) * f.bytes_per_glyph + static_cast<size_t>(row) * f.bytes_per_row + column;
    }
    return at < f.glyph_bytes ? f.glyphs[at] : 0;
}

// Upper-half character tables, kept as UTF-8 text and turned into WinAnsi codes once.
#include "platform/paper/charsets.h"

#include <array>
#include <string_view>

namespace {

// Bytes 128 to 255.
constexpr std::string_view pc437_upper =
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜ¢£¥Pƒ"
    "áíóúñÑªº¿¬¬½¼¡«»"
    "###||||++||+++++"
    "++++-+||++==|=+="
    "=====++++++#####"
    "aßGpSsµtFOOd8fen"
    "=±><||÷~°··vn²# ";

// Bytes 160 to 255.
constexpr std::string_view roman8_upper =
    " ÀÂÈÊËÎÏ´`^¨~ÙÛ£"
    "¯Ýý°ÇçÑñ¡¿¤£¥§ƒ¢"
    "âêôûáéóúàèòùäëöü"
    "ÅîØÆåíøæÄìÖÜÉïßÔ"
    "ÁÃãÐðÍÌÓÒÕõŠšÚŸÿ"
    "Þþ·µ¶¾—¼½ªº«#»± ";

// WinAnsi codes of the code points above 255 that the tables use.
uint8_t winansi_of(char32_t cp) {
    // Latin-1 code points from 160 to 255 have the same number in WinAnsi, so they pass through
    // unchanged.
    if (cp < 256) return static_cast<uint8_t>(cp);
    switch (cp) {
        case U'ƒ':
            return 0x83;
        case U'Š':
            return 0x8A;
        case U'š':
            return 0x9A;
        case U'Ÿ':
            return 0x9F;
        case U'—':
            return 0x97;
        default:
            return '?';
    }
}

// Turns the text into one code per character, so that a printer byte can index the result
// directly. Places beyond the end of a short text stay 0, which callers take as printing nothing.
template <size_t N>
std::array<uint8_t, N> decode(std::string_view utf8) {
    std::array<uint8_t, N> codes{};
    size_t n = 0;
    for (size_t i = 0; i < utf8.size() && n < N;) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        int len;
        // The lead byte gives the sequence's length and top bits; the text must be well-formed
        // UTF-8, as nothing here checks it.
        if (b < 0x80) {
            cp = b, len = 1;
        } else if (b < 0xE0) {
            cp = b & 0x1F, len = 2;
        } else if (b < 0xF0) {
            cp = b & 0x0F, len = 3;
        } else {
            cp = b & 0x07, len = 4;
        }
        // Each further byte adds six bits: for ƒ, C6 92 gives 6, then 6 * 64 + 18 = 0x192, which
        // becomes 0x83.
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        codes[n++] = winansi_of(cp);
        i += len;
    }
    return codes;
}

}  // namespace

uint8_t paper_char_code(uint8_t byte, Charset charset) {
    if (byte >= 32 && byte < 127) return byte;
    if (charset == Charset::pc437) {
        // Decoded on the first call that needs this set, then kept. Byte 159 takes entry 31, ƒ.
        static const auto table = decode<128>(pc437_upper);
        return byte >= 128 ? table[byte - 128] : 0;
    }
    static const auto table = decode<96>(roman8_upper);
    // Bytes 127 to 159 have no entry here and give 0.
    return byte >= 160 ? table[byte - 160] : 0;
}

/*
 * Turns the embedded font file into a table of 256 glyphs indexed by ANSI code. The SystemFont
 * constructor inverts the file's Unicode table, then copies the rows for each code by way of
 * UnicodeOf. Glyph builds that table once and afterwards only indexes it.
 */
#include "display/system_font.h"

#include <cstddef>
#include <vector>

namespace win16::display {

extern const unsigned char kSystemFontFile[];
extern const std::size_t kSystemFontFileSize;

namespace {

static_assert(metrics::kCharWidth == 8, "the system font's glyphs are a byte wide");

// The Unicode character of each Windows ANSI code from 0x80 to 0x9F (0: none).
constexpr char16_t kAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Only 0x80 to 0x9F differ from Unicode: 0x80 becomes U+20AC, while 0xE9 stays U+00E9.
char16_t UnicodeOf(unsigned char ansi) { return ansi >= 0x80 && ansi < 0xA0 ? kAnsiHigh[ansi - 0x80] : ansi; }

// The font file's glyphs, indexed by ANSI code through its Unicode table.
class SystemFont {
public:
    SystemFont()
    {
        const unsigned char* file = kSystemFontFile;
        const bool has512 = file[2] & 0x01;
        const bool hasTable = file[2] & 0x02;
        const size_t count = has512 ? 512 : 256;
        const size_t height = file[3];
        std::vector<int> glyphOf(0x10000, -1);
        // The Unicode table follows the 4-byte header and the bitmaps: 256 glyphs of 16 rows put
        // it at 4 + 4096 = 4100.
        size_t at = 4 + count * height;
        for (size_t glyph = 0; hasTable && glyph < count && at + 1 < kSystemFontFileSize; ++glyph) {
            bool sequence = false;
            for (; at + 1 < kSystemFontFileSize; at += 2) {
                const unsigned code = file[at] | (unsigned)file[at + 1] << 8;
                if (code == 0xFFFF)
                    break;
                // What follows 0xFFFE up to the glyph's end mark describes combined characters,
                // not single ones, so it is skipped. The first glyph to claim a code keeps it.
                if (code == 0xFFFE)
                    sequence = true;
                else if (!sequence && glyphOf[code] < 0)
                    glyphOf[code] = (int)glyph;
            }
            at += 2;
        }
        for (int ansi = 0; ansi < 256; ++ansi) {
            int glyph = hasTable ? glyphOf[UnicodeOf((unsigned char)ansi)] : ansi;
            if (glyph < 0)
                glyph = glyphOf['?'] >= 0 ? glyphOf['?'] : '?';
            // Rows past the cell height are cut off, and rows the font lacks stay blank.
            for (size_t row = 0; row < height && row < m_glyphs[0].size(); ++row)
                m_glyphs[(size_t)ansi][row] = file[4 + (size_t)glyph * height + row];
        }
    }
    const GlyphRows& Of(unsigned char ansi) const { return m_glyphs[ansi]; }

private:
    std::array<GlyphRows, 256> m_glyphs{};
};

}  // namespace

const GlyphRows& Glyph(unsigned char ansi)
{
    static const SystemFont kFont;
    return kFont.Of(ansi);
}

}  // namespace win16::display

// The yardstick for streaming: the banners of standard input's lines drawn
// by about the least program that could draw them, FreeType alone, each
// glyph rendered once and its coverage kept, cells of 2 x 4 pixels, one
// character a cell. It leaves out all that Orvendal does besides (Qt's
// shaping and layout, fallback fonts, every rule of a run), so Orvendal's
// cost over it is what those cost.
// Usage: freetype_yardstick FONT_FILE POINTS [--bold] < lines > banners
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Glyph {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<unsigned char> coverage;
};

// The code points of a UTF-8 line, without its line break.
std::vector<char32_t> codePoints(const std::string &line)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < line.size() && line[i] != '\n';) {
        const unsigned char lead = line[i];
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < line.size(); ++k)
            point = point << 6 | (line[i + k] & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

}  // namespace

int main(int argc, char *argv[])
{
    FT_Library library;
    FT_Face face;
    if (argc < 3 || FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face))
        return 2;
    const int em = int(std::atof(argv[2]) * 96 / 72 + 0.5);
    const bool bold = argc > 3;
    FT_Set_Pixel_Sizes(face, 0, em);
    const int baseline = int(face->size->metrics.ascender >> 6);
    // A cell's dark pixels above and below, 0 to 4 each, as a character.
    const char shades[] = " ,.rn'rxxn^1aae\"1aYaT1YYa";
    std::unordered_map<FT_UInt, Glyph> glyphs;
    std::vector<unsigned char> picture;
    std::string line, banner;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        line = buffer;
        const std::vector<char32_t> text = codePoints(line);
        const int width = std::max(2, int(text.size()) * em), height = em;
        picture.assign(std::size_t(width) * height, 0);
        int pen = 0;
        for (const char32_t point : text) {
            const FT_UInt index = FT_Get_Char_Index(face, point);
            auto [found, fresh] = glyphs.try_emplace(index);
            Glyph &glyph = found->second;
            if (fresh && FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) == 0) {
                if (bold)
                    FT_Outline_EmboldenXY(&face->glyph->outline, em * 64 / 24, em * 64 / 24);
                FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
                const FT_Bitmap &bitmap = face->glyph->bitmap;
                glyph = {face->glyph->bitmap_left, face->glyph->bitmap_top, int(bitmap.width), int(bitmap.rows),
                         int(face->glyph->advance.x >> 6), {}};
                for (int y = 0; y < glyph.rows; ++y)
                    glyph.coverage.insert(glyph.coverage.end(), bitmap.buffer + y * bitmap.pitch,
                                          bitmap.buffer + y * bitmap.pitch + glyph.width);
            }
            for (int y = 0; y < glyph.rows; ++y) {
                const int row = baseline - glyph.top + y;
                for (int x = 0; x < glyph.width && row >= 0 && row < height; ++x) {
                    const int column = pen + glyph.left + x;
                    if (column >= 0 && column < width) {
                        unsigned char &pixel = picture[std::size_t(row) * width + column];
                        pixel = std::max(pixel, glyph.coverage[std::size_t(y) * glyph.width + x]);
                    }
                }
            }
            pen += glyph.advance;
        }
        banner.clear();
        for (int top = 0; top + 4 <= height; top += 4) {
            for (int x = 0; x + 2 <= width; x += 2) {
                int dark[2] = {0, 0};
                for (int y = 0; y < 4; ++y)
                    for (int dx = 0; dx < 2; ++dx)
                        dark[y / 2] += picture[std::size_t(top + y) * width + x + dx] >= 128;
                banner += shades[dark[0] * 5 + dark[1]];
            }
            banner += '\n';
        }
        std::fputs(banner.c_str(), stdout);
    }
    return 0;
}

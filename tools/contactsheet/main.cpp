// Lays every cell of every image file (and every cut piece) out on a grid,
// each section headed by its array and file, each cell numbered, on a
// blue-grey checker so transparency shows. Optional ARRAY keeps only the
// arrays whose name starts with it; ZOOM overrides the enlargement.
#include "tools/assetgen/img/layout.h"
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Sheet width and spacing in pixels: LABEL_H is the room above each cell for its label, and HEAD_H
// the room for a section title.
const int SHEET_W = 1400, PAD = 6, LABEL_H = 13, HEAD_H = 18;
const char* FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// One cell to draw: a rectangle of a loaded surface that main frees, shown at an integer zoom.
struct Piece {
    std::string label;
    SDL_Surface* src;
    SDL_Rect rect;
    int zoom;
};

struct Section {
    std::string title;
    std::vector<Piece> pieces;
};

// Cells at most 8 pixels high are shown 6 times larger, cells up to 40 by 40 twice, and anything
// bigger at full size.
int default_zoom(int w, int h) {
    if (h <= 8) return 6;
    if (h <= 40 && w <= 40) return 2;
    return 1;
}

SDL_Surface* load(const std::string& run, const char* file) {
    std::string path = run + "/img/" + file;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        std::fprintf(stderr, "contactsheet: cannot load %s\n", path.c_str());
        return nullptr;
    }
    // Converting to ARGB8888 gives every surface one format. BMP files get black as their colour
    // key, so black pixels draw as transparent.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    bool bmp = std::strstr(file, ".bmp") != nullptr;
    if (bmp) SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, 0, 0, 0));
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

void text(SDL_Surface* dst, TTF_Font* font, const std::string& t, int x, int y, SDL_Color col) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, t.c_str(), col);
    if (!s) return;
    SDL_Rect r{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, dst, &r);
    SDL_FreeSurface(s);
}

// Fills r with 8-pixel squares in two blue-greys; min trims the squares at the right and bottom
// edges.
void checker(SDL_Surface* dst, SDL_Rect r) {
    for (int y = 0; y < r.h; y += 8)
        for (int x = 0; x < r.w; x += 8) {
            SDL_Rect q{r.x + x, r.y + y, std::min(8, r.w - x), std::min(8, r.h - y)};
            bool odd = ((x + y) / 8) & 1;
            SDL_FillRect(dst, &q, odd ? SDL_MapRGB(dst->format, 84, 100, 128) : SDL_MapRGB(dst->format, 100, 118, 146));
        }
}

// Places the sections' pieces in rows; returns the sheet height. With dst set, draws them.
int lay_out(std::vector<Section>& secs, SDL_Surface* dst, TTF_Font* font) {
    // Called twice with the same sections: first without dst to measure the height, then to draw
    // on a sheet of that height. Both passes must place every piece alike.
    int y = PAD;
    for (Section& s : secs) {
        if (dst) text(dst, font, s.title, PAD, y, SDL_Color{255, 240, 160, 255});
        y += HEAD_H;
        int x = PAD, row_h = 0;
        for (Piece& p : s.pieces) {
            int w = p.rect.w * p.zoom, h = p.rect.h * p.zoom;
            // A narrow cell still takes at least 24 pixels of row width.
            int box_w = std::max(w, 24);
            // Wraps once the box would pass SHEET_W − PAD = 1394, but never for the first piece of
            // a row, so an over-wide piece still gets a row to itself.
            if (x + box_w > SHEET_W - PAD && x > PAD) x = PAD, y += row_h + PAD, row_h = 0;
            if (dst) {
                text(dst, font, p.label, x, y, SDL_Color{220, 220, 220, 255});
                SDL_Rect to{x, y + LABEL_H, w, h};
                checker(dst, to);
                SDL_BlitScaled(p.src, &p.rect, dst, &to);
            }
            x += box_w + PAD;
            row_h = std::max(row_h, h + LABEL_H);
        }
        y += row_h + PAD * 2;
    }
    return y;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contactsheet OUT.png RUN_DIR [ARRAY [ZOOM]]\n");
        return 2;
    }
    std::string out = argv[1], run = argv[2], only = argc > 3 ? argv[3] : "";
    // atoi gives 0 for a non-numeric ZOOM, which keeps the default zooms.
    int zoom_override = argc > 4 ? std::atoi(argv[4]) : 0;
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(FONT, 11);
    if (!font) return 1;
    std::vector<Section> secs;
    // Every loaded surface goes here and is freed only after the sheet is saved, because pieces
    // keep pointers into them.
    std::vector<SDL_Surface*> owned;
    // A prefix match on the array or cut name; an empty ARRAY keeps everything.
    auto wanted = [&](const char* name) { return only.empty() || std::strncmp(name, only.c_str(), only.size()) == 0; };
    for (const ImageLayout& l : IMAGE_LAYOUTS) {
        if (!wanted(l.array)) continue;
        SDL_Surface* s = load(run, l.file);
        if (!s) continue;
        owned.push_back(s);
        Section sec{std::string(l.array) + "  (" + l.file + ", " + std::to_string(s->w) + " x " + std::to_string(s->h) + ")", {}};
        int zoom = zoom_override > 0 ? zoom_override : default_zoom(l.cell_w, l.cell_h);
        for (int k = 0; k < l.count; k++) {
            // Cells run row by row: with 4 columns of 16 by 16 cells, cell 5 sits at (16, 16).
            SDL_Rect r{(k % l.columns) * l.cell_w, (k / l.columns) * l.cell_h, l.cell_w, l.cell_h};
            std::string label = l.count > 1 ? std::string(l.array) + "[" + std::to_string(k) + "]" : l.array;
            // Cells 32 pixels wide or less are labelled with their index alone; single-cell arrays
            // keep the bare name.
            if (l.count > 1 && l.cell_w <= 32) label = std::to_string(k);
            sec.pieces.push_back(Piece{label, s, r, zoom});
        }
        secs.push_back(sec);
    }
    for (const ImageCut& c : IMAGE_CUTS) {
        if (!wanted(c.name)) continue;
        SDL_Surface* s = load(run, c.file);
        if (!s) continue;
        owned.push_back(s);
        int zoom = zoom_override > 0 ? zoom_override : 3;
        // Each cut becomes its own one-piece section, enlarged 3 times unless ZOOM is given.
        secs.push_back(Section{std::string(c.name) + "  (cut of " + c.file + ")", {Piece{c.name, s, SDL_Rect{c.x, c.y, c.w, c.h}, zoom}}});
    }
    int h = lay_out(secs, nullptr, font);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, SHEET_W, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 36, 36, 44));
    lay_out(secs, sheet, font);
    // Exits with 1 if the PNG can't be saved, as it does when SDL, TTF or the font fails to start,
    // and with 2 for bad usage.
    int rc = IMG_SavePNG(sheet, out.c_str()) == 0 ? 0 : 1;
    SDL_FreeSurface(sheet);
    for (SDL_Surface* s : owned) SDL_FreeSurface(s);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return rc;
}

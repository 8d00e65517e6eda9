/*
 * Turns a layout entry into a drawing target: a Sheet sizes its canvas to columns by rows of
 * cells, copies pictures into cells and saves through save_image, which picks PNG or BMP by
 * extension.
 */
#include "sheet.h"
#include <cstdio>
#include <cstring>

const ImageLayout* find_layout(const char* file) {
    for (const ImageLayout& l : IMAGE_LAYOUTS)
        if (std::strcmp(l.file, file) == 0) return &l;
    return nullptr;
}

static const ImageLayout& layout_or_die(const char* file) {
    const ImageLayout* l = find_layout(file);
    if (!l) {
        std::fprintf(stderr, "assetgen: no layout for %s\n", file);
        // Unknown files get one 1 x 1 cell.
        static const ImageLayout none = {"?", "?", 1, 1, 1, 1, 1};
        return none;
    }
    return *l;
}

// layout is declared before canvas in Sheet, so it is already set when the canvas is sized.
Sheet::Sheet(const char* file)
    : layout(&layout_or_die(file)),
      canvas(layout->columns * layout->cell_w, layout->rows * layout->cell_h) {}

void Sheet::put(int cell, const Canvas& pic) {
    if (cell < 0 || cell >= layout->count) return;
    // Cells run row by row: in chip.bmp (10 columns, 32 x 32) cell 13 starts at x 96, y 32.
    int x = (cell % layout->columns) * layout->cell_w, y = (cell / layout->columns) * layout->cell_h;
    for (int j = 0; j < layout->cell_h; j++)
        for (int i = 0; i < layout->cell_w; i++) canvas.set(x + i, y + j, pic.get(i, j));
}

bool Sheet::save(const std::string& out_dir) const { return save_image(canvas, out_dir, layout->file); }

bool save_image(const Canvas& pic, const std::string& out_dir, const char* file) {
    std::string path = out_dir + "/img/" + file;
    size_t n = path.size();
    bool png = n > 4 && path.compare(n - 4, 4, ".png") == 0;
    bool ok = png ? save_png(pic, path) : save_bmp(pic, path);
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

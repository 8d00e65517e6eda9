// A sheet of equal cells in the layout of one image file.
#pragma once
#include "canvas.h"
#include "layout.h"
#include <string>

struct Sheet {
    const ImageLayout* layout;
    Canvas canvas;
    explicit Sheet(const char* file);
    int cell_w() const { return layout->cell_w; }
    int cell_h() const { return layout->cell_h; }
    void put(int cell, const Canvas& pic);           // copies the picture into the cell
    bool save(const std::string& out_dir) const;     // BMP or PNG by the file's name
};

// Writes a single picture under out_dir/img with its file's name.
bool save_image(const Canvas& pic, const std::string& out_dir, const char* file);

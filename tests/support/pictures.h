// Rendered frames compared with stored pictures (640 x 480): binary PPM, or
// PNG when the path ends in ".png". Running a test with UPDATE_PICTURES=1
// rewrites the stored picture first.
#pragma once
#include <string>
#include <vector>

// The back buffer as RGB bytes, row by row.
std::vector<unsigned char> frame_rgb();

// The number of colour channels of the frame that differ from the stored
// picture by more than tolerance; -1 when there is no stored picture.
// A PNG is read through the platform's image loader by drawing it into the
// back buffer, so the frame is gone afterwards (and the draw is logged):
// compare last.
int differing_channels(const std::string& stored_path, int tolerance);

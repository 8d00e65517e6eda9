// Rendered frames compared with stored pictures (binary PPM, 640 x 480).
// Running a test with UPDATE_PICTURES=1 rewrites the stored picture first.
#pragma once
#include <string>
#include <vector>

// The back buffer as RGB bytes, row by row.
std::vector<unsigned char> frame_rgb();

// The number of colour channels of the frame that differ from the stored
// picture by more than tolerance; -1 when there is no stored picture.
int differing_channels(const std::string& stored_path, int tolerance);

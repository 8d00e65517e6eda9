#include "assetgen.h"

bool generate_images(const std::string&) { return true; }

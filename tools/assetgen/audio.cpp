#include "assetgen.h"

bool generate_audio(const std::string&) { return true; }

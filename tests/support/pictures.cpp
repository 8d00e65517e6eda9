#include "support/pictures.h"
#include "platform/headless.h"
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

static const std::string PPM_HEAD = "P6\n640 480\n255\n";

std::vector<unsigned char> frame_rgb() {
    std::vector<uint32_t> px;
    std::vector<unsigned char> rgb;
    if (!HeadlessReadFrame(px)) return rgb;
    rgb.reserve(px.size() * 3);
    for (uint32_t p : px)
        for (int shift : {16, 8, 0}) rgb.push_back((unsigned char)(p >> shift));
    return rgb;
}

static void store_picture(const std::string& path, const std::vector<unsigned char>& rgb) {
    std::ofstream out(path, std::ios::binary);
    out << PPM_HEAD;
    out.write((const char*)rgb.data(), (std::streamsize)rgb.size());
}

static std::vector<unsigned char> stored_picture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string all = s.str();
    if (all.compare(0, PPM_HEAD.size(), PPM_HEAD) != 0) return {};
    return std::vector<unsigned char>(all.begin() + PPM_HEAD.size(), all.end());
}

int differing_channels(const std::string& stored_path, int tolerance) {
    std::vector<unsigned char> now = frame_rgb();
    if (std::getenv("UPDATE_PICTURES")) store_picture(stored_path, now);
    std::vector<unsigned char> want = stored_picture(stored_path);
    if (want.size() != now.size() || now.empty()) return -1;
    int differ = 0;
    for (size_t i = 0; i < now.size(); i++) differ += std::abs(now[i] - want[i]) > tolerance ? 1 : 0;
    return differ;
}

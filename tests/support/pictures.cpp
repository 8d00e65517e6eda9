/*
 * Turns the headless back buffer into RGB bytes and compares them, channel by channel, with a
 * stored picture. The stored picture is read either as a binary PPM with a fixed 640 x 480 header
 * or, for a .png path, by drawing it through the platform's image loader. With UPDATE_PICTURES
 * set, the current frame is written first and then read back like any other stored picture.
 */
#include "support/pictures.h"
#include "platform/headless.h"
#include "platform/platform.h"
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

static bool is_png(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
}

static void store_picture(const std::string& path, const std::vector<unsigned char>& rgb) {
    if (is_png(path)) {
        HeadlessSavePng(path.c_str());
        return;
    }
    std::ofstream out(path, std::ios::binary);
    out << PPM_HEAD;
    out.write((const char*)rgb.data(), (std::streamsize)rgb.size());
}

// The stored PNG drawn alone, unblended and untinted, over a cleared buffer.
static std::vector<unsigned char> stored_png(const std::string& path) {
    int image = LoadImageFile(path.c_str(), 0);
    if (image < 0) return {};
    ClearDrawTarget();
    SetDrawTint(255, 255, 255);
    SetBlending(0, 255);
    DrawImage(0, 0, image, 1);
    return frame_rgb();
}

static std::vector<unsigned char> stored_picture(const std::string& path) {
    if (is_png(path)) return stored_png(path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string all = s.str();
    // Any other header, or an unreadable file, gives an empty picture, which differing_channels
    // reports as -1.
    if (all.compare(0, PPM_HEAD.size(), PPM_HEAD) != 0) return {};
    return std::vector<unsigned char>(all.begin() + PPM_HEAD.size(), all.end());
}

int differing_channels(const std::string& stored_path, int tolerance) {
    // Taken before the stored picture is read, because reading a PNG draws over the back buffer.
    std::vector<unsigned char> now = frame_rgb();
    if (std::getenv("UPDATE_PICTURES")) store_picture(stored_path, now);
    std::vector<unsigned char> want = stored_picture(stored_path);
    if (want.size() != now.size() || now.empty()) return -1;
    int differ = 0;
    for (size_t i = 0; i < now.size(); i++) differ += std::abs(now[i] - want[i]) > tolerance ? 1 : 0;
    return differ;
}

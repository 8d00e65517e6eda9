// assetgen OUT_DIR: writes img/, se/ and bgm/ under OUT_DIR, the same bytes on every run.
#include "assetgen.h"
#include <cstdio>
#include <sys/stat.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUT_DIR\n");
        return 2;
    }
    std::string out = argv[1];
    for (const char* sub : {"", "/img", "/se", "/bgm"}) mkdir((out + sub).c_str(), 0755);
    bool ok = generate_images(out);
    ok = generate_audio(out) && ok;
    return ok ? 0 : 1;
}

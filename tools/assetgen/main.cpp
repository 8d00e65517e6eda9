// assetgen OUT_DIR: writes img/, se/ and bgm/ under OUT_DIR.
#include <cstdio>
#include <sys/stat.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUT_DIR\n");
        return 2;
    }
    return 0;
}

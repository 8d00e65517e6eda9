// Temporary stand-in until the SDL implementation lands.
#include "platform/platform.h"
#include "platform/headless.h"
#include <cstdarg>
int ChangeWindowMode(int) { return 0; }
int SetWindowTitle(const char*) { return 0; }
int OpenPlatform() { return 0; }
int ClosePlatform() { return 0; }
int SelectDrawTarget(int) { return 0; }
int AllowWindowResize(int, int) { return 0; }
int PumpWindowMessages() { return 0; }
int ClearDrawTarget() { return 0; }
int PresentFrame() { return 0; }
// g_pad and g_keys hold only what the Headless setters store. Being static, they start at zero, so
// nothing reads as pressed until a setter runs.
static int g_pad, g_keys[256];
int ReadPadBits(int) { return g_pad; }
// Key codes outside 0..255 read as not pressed instead of indexing past g_keys.
int IsKeyDown(int k) { return (k >= 0 && k < 256) ? g_keys[k] : 0; }
// All six fields are written as zero, so a caller never reads an unset value.
int ReadLocalDateTime(int out[6]) { for (int i = 0; i < 6; i++) out[i] = 0; return 0; }
int RandomUpTo(int) { return 0; }
// The loaders answer -1, so callers get no usable handle and the draw calls that take one return 0
// without effect.
int LoadImageFile(const char*, int) { return -1; }
// Each of the count handles is set to -1, so h must have room for count ints.
int LoadImageCells(const char*, int count, int, int, int, int, int* h, int) { for (int i = 0; i < count; i++) h[i] = -1; return -1; }
int CutSubImage(int, int, int, int, int) { return -1; }
int CreateOffscreenImage(int, int, int) { return -1; }
int CaptureDrawTarget(int, int, int, int, int, int) { return 0; }
int GetImageSize(int, int*, int*) { return -1; }
// Each channel sits in its own byte as 0xRRGGBB, with channels expected in 0..255. For example
// (255, 128, 0) packs to 0xFF8000.
unsigned PackColor(int r, int g, int b) { return (unsigned)((r << 16) | (g << 8) | b); }
int SetBlending(int, int) { return 0; }
int SetDrawTint(int, int, int) { return 0; }
int DrawImage(int, int, int, int) { return 0; }
int DrawImageMirrored(int, int, int, int) { return 0; }
int DrawImageRotoZoom(int, int, double, double, int, int, int) { return 0; }
int DrawImagePart(int, int, int, int, int, int, int, int, int) { return 0; }
int DrawRectangle(int, int, int, int, unsigned, int) { return 0; }
int DrawTextFormatted(int, int, unsigned, const char*, ...) { return 0; }
int LoadSoundFile(const char*, int, int) { return -1; }
int SetSoundLevel(int, int) { return 0; }
int StartSound(int, int, int) { return 0; }
int StartMusicFile(const char*, int) { return 0; }
int HaltMusic() { return 0; }
int IsMusicPlaying() { return 0; }
int SetMusicLevel(int) { return 0; }
void HeadlessEnable(bool) {}
// This always reports true, whatever HeadlessEnable was given.
bool HeadlessActive() { return true; }
void HeadlessSetPad(int bits) { g_pad = bits; }
void HeadlessSetKey(int k, bool d) { if (k >= 0 && k < 256) g_keys[k] = d; }
void HeadlessSetClosed(bool) {}
void HeadlessSetClock(int, int, int, int, int, int) {}
void HeadlessSeed(uint64_t) {}
void HeadlessLogEnable(bool) {}
static std::vector<std::string> g_log;
// g_log is never filled, so this returns an empty list every time and HeadlessLogClear has nothing
// to clear.
const std::vector<std::string>& HeadlessLog() { return g_log; }
void HeadlessLogClear() {}
uint32_t HeadlessReadPixel(int, int) { return 0; }
bool HeadlessSavePng(const char*) { return false; }

// Controls of the headless mode, for tests and tools only (the game never
// includes this). Call HeadlessEnable(true) before OpenPlatform: no window,
// no audio device, the same drawing into a 640 x 480 software surface.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

void HeadlessEnable(bool on);
bool HeadlessActive();

// Input fed per frame by the caller; held until changed.
void HeadlessSetPad(int bits);
void HeadlessSetKey(int scan_code, bool down);
void HeadlessSetClosed(bool closed);        // PumpWindowMessages then reports a closed window

// The local clock starts here and advances one second every 60 PresentFrame calls.
void HeadlessSetClock(int year, int month, int day, int hour, int minute, int second);
void HeadlessSeed(uint64_t seed);           // RandomUpTo's generator

// Call log: one line per draw, sound and music call, with its arguments.
void HeadlessLogEnable(bool on);
const std::vector<std::string>& HeadlessLog();
void HeadlessLogClear();

// How many strings the text cache has rendered so far (a repeat renders none).
long HeadlessTextRenders();

// The back buffer: 0xAARRGGBB of one pixel, or the whole frame as PNG.
uint32_t HeadlessReadPixel(int x, int y);
bool HeadlessReadFrame(std::vector<uint32_t>& pixels);  // 640 x 480, row by row
bool HeadlessSavePng(const char* path);

// Controls of the headless mode, for tests and tools only (the game never
// includes this). Call HeadlessEnable(true) before OpenPlatform: no window,
// no audio device, the same drawing into a 640 x 480 software surface.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

void HeadlessEnable(bool on);
bool HeadlessActive();

// Every OpenPlatform starts the random generator from the last seed and the
// clock from the last start date; ClosePlatform lets go of pad, keys and the
// closed window.

// Input fed per frame by the caller; held until changed.
void HeadlessSetPad(int bits);
void HeadlessSetKey(int scan_code, bool down);
void HeadlessSetClosed(bool closed);        // PumpWindowMessages then reports a closed window

// The local clock starts here and advances one second every 60 PresentFrame calls.
void HeadlessSetClock(int year, int month, int day, int hour, int minute, int second);
void HeadlessSeed(uint64_t seed);           // RandomUpTo's generator

// RandomUpTo's draws, numbered from 0 at the last seeding (HeadlessSeed or
// OpenPlatform). HeadlessSeed also clears the draw log and ends a script.
struct HeadlessDraw {
    int n, value;
};
void HeadlessDrawLogEnable(bool on);                  // also clears the log
const std::vector<HeadlessDraw>& HeadlessDraws();     // every draw while on
long HeadlessDrawCount();                             // draws so far, logged or not
// Draw number first + k answers answers[k], held within 0..n, instead of
// the generator's value; the generator advances all the same. Each call
// adds to the script until the next HeadlessSeed.
void HeadlessScriptDraws(long first, const std::vector<int>& answers);

// Call log: one line per load, draw, sound and music call, with its arguments.
// It is cleared when OpenPlatform starts a session and kept after
// ClosePlatform, so a finished run can still be read.
// Log lines, one per call, arguments as the game passed them (colours as six
// hex digits RRGGBB, angles in radians):
//   ClearDrawTarget
//   PresentFrame
//   SetBlending MODE STRENGTH
//   SetDrawTint R G B
//   DrawImage X Y h=H
//   DrawImageMirrored X Y h=H
//   DrawImageRotoZoom X Y scale=S angle=A h=H mirror=M      (S, A with 4 decimals)
//   DrawImagePart X Y SX SY W H h=H mirror=M
//   DrawRectangle X1 Y1 X2 Y2 col=RRGGBB fill=F
//   DrawText X Y col=RRGGBB TEXT                            (TEXT as formatted)
//   CaptureDrawTarget X1 Y1 X2 Y2 h=H
//   LoadImageFile PATH h=H                                  (H: the new handle, -1 on failure)
//   LoadImageCells PATH COUNT COLUMNS ROWS W H h=H           (H: the first cell's handle)
//   CutSubImage X Y W H src=S h=H
//   CreateOffscreenImage W H h=H
//   LoadSoundFile PATH voices=V h=H
//   SetSoundLevel h=H level=L
//   StartSound h=H voice=V                                  (V = -1: no such sound)
//   StartMusicFile PATH
//   HaltMusic
//   SetMusicLevel L
void HeadlessLogEnable(bool on);
const std::vector<std::string>& HeadlessLog();
void HeadlessLogClear();

// How many strings the text cache has rendered so far (a repeat renders none).
long HeadlessTextRenders();

// The back buffer: 0xAARRGGBB of one pixel, or the whole frame as PNG.
uint32_t HeadlessReadPixel(int x, int y);
bool HeadlessReadFrame(std::vector<uint32_t>& pixels);  // 640 x 480, row by row
// The PNG is written at path; false, with the reason in why when given (the
// system's error text or the encoder's), when it cannot be written whole.
bool HeadlessSavePng(const char* path, std::string* why = nullptr);

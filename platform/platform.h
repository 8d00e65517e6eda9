// The game's only window onto the machine: window, drawing, text, sound,
// music, input, clock and chance. Game code includes this header and nothing
// from SDL. Handles are plain ints; -1 (or any unknown handle) is "nothing",
// and every operation given such a handle does nothing.
#pragma once

// ---- window and frame --------------------------------------------------
int ChangeWindowMode(int window);           // 1 = window, 0 = full screen (before OpenPlatform)
int SetWindowTitle(const char* title);      // UTF-8 (before OpenPlatform)
int OpenPlatform();                         // 0, or -1 on failure
int ClosePlatform();
int SelectDrawTarget(int target);           // -2: the back buffer
int AllowWindowResize(int allow, int scale);
int PumpWindowMessages();                   // non-zero once the window has been closed
// First thing in main: from here on Ctrl-C and SIGTERM close the window (so
// PumpWindowMessages reports it), whether they come before, during or after
// OpenPlatform. A quit signal that the starting shell left ignored stays so.
int CatchQuitSignals();
int ClearDrawTarget();                      // back buffer to black
int PresentFrame();                         // show the back buffer, one display frame

// ---- input, clock, chance ------------------------------------------------
enum {
    PAD_DOWN = 0x01, PAD_LEFT = 0x02, PAD_RIGHT = 0x04, PAD_UP = 0x08,
    PAD_1 = 0x10, PAD_2 = 0x20, PAD_3 = 0x40, PAD_4 = 0x80,
};
enum { KEY_ESC = 0x01, KEY_P = 0x19 };
int ReadPadBits(int source);                // source 0x1001: pad 1 with the keyboard
int IsKeyDown(int scan_code);               // 1 while held
int ReadLocalDateTime(int out[6]);          // year, month, day, hour, minute, second
int RandomUpTo(int n);                      // uniform 0..n; 0 for n <= 0

// ---- images --------------------------------------------------------------
int LoadImageFile(const char* path, int unused);
int LoadImageCells(const char* path, int count, int columns, int rows,
                   int cell_w, int cell_h, int* handles, int unused);  // 0, or -1 (handles set to -1)
int CutSubImage(int x, int y, int w, int h, int source);
int CreateOffscreenImage(int w, int h, int unused);
int CaptureDrawTarget(int x1, int y1, int x2, int y2, int image, int unused);
int GetImageSize(int handle, int* w, int* h);  // 0, or -1 for an unknown handle

// ---- drawing -------------------------------------------------------------
unsigned PackColor(int r, int g, int b);
int SetBlending(int mode, int strength);    // 0 none, 1 alpha, 2 additive; strength clamped 0..255
int SetDrawTint(int r, int g, int b);       // each clamped 0..255; 255,255,255 neutral
int DrawImage(int x, int y, int handle, int transparent);
int DrawImageMirrored(int x, int y, int handle, int transparent);
int DrawImageRotoZoom(int x, int y, double scale, double angle, int handle,
                      int transparent, int mirror);   // centred on (x, y); angle clockwise, radians
int DrawImagePart(int x, int y, int src_x, int src_y, int w, int h, int handle,
                  int transparent, int mirror);
int DrawRectangle(int x1, int y1, int x2, int y2, unsigned color, int fill);  // x2, y2 exclusive
int DrawTextFormatted(int x, int y, unsigned color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// ---- sound and music -----------------------------------------------------
int LoadSoundFile(const char* path, int voices, int unused);
int SetSoundLevel(int level, int handle);   // 10000 = full, 1/100 dB steps below
int StartSound(int handle, int mode, int from_start);
int StartMusicFile(const char* path, int mode);  // plays once; stops what played before
int HaltMusic();
int IsMusicPlaying();
int SetMusicLevel(int level);               // 0..255

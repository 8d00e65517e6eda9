// Sound effects and music in headless mode (dummy audio driver), checked on
// the call log.
#include "support/platform_fixtures.h"

namespace {

class SoundTest : public HeadlessPlatformTest {
protected:
    // A failed load counts as a test failure, but its handle is still returned.
    int load_sound(const char* name) {
        int h = LoadSoundFile(platform_fixture(name).c_str(), 3, -1);
        EXPECT_GE(h, 0) << name;
        return h;
    }
    std::vector<std::string> log_since_clear() { return HeadlessLog(); }
};

// Two loads give two different handles, and both a missing path and a null one give -1.
TEST_F(SoundTest, WavAndMp3LoadAndMissingFilesGiveMinusOne) {
    int wav = load_sound("beep.wav");
    int mp3 = load_sound("beep.mp3");
    EXPECT_NE(wav, mp3);
    EXPECT_EQ(LoadSoundFile("no/such.wav", 3, -1), -1);
    EXPECT_EQ(LoadSoundFile(nullptr, 3, -1), -1);
}

// Each handle has its own three voices, used in turn. The fourth start of a goes back to voice 0,
// while b's second start takes voice 1.
TEST_F(SoundTest, EachSoundTakesItsThreeVoicesInTurn) {
    int a = load_sound("beep.wav");
    int b = load_sound("beep.mp3");
    HeadlessLogClear();
    const int order[] = {a, a, b, a, a, b};  // the fourth start of a cuts its oldest copy
    for (int h : order) EXPECT_EQ(StartSound(h, 1, 1), 0);
    const std::string A = std::to_string(a), B = std::to_string(b);
    const std::vector<std::string> expect = {
        "StartSound h=" + A + " voice=0", "StartSound h=" + A + " voice=1",
        "StartSound h=" + B + " voice=0", "StartSound h=" + A + " voice=2",
        "StartSound h=" + A + " voice=0", "StartSound h=" + B + " voice=1",
    };
    EXPECT_EQ(HeadlessLog(), expect);
}

// Only one sound is loaded, so handle 1 is as unknown as -1 and 5000. Both calls return -1 and are
// still logged.
TEST_F(SoundTest, UnknownSoundHandlesPlayNothing) {
    load_sound("beep.wav");
    HeadlessLogClear();
    const int handles[] = {-1, 1, 5000};
    for (int h : handles) {
        EXPECT_EQ(StartSound(h, 1, 1), -1);
        EXPECT_EQ(SetSoundLevel(9000, h), -1);
    }
    EXPECT_EQ(HeadlessLog()[0], "StartSound h=-1 voice=-1");
    EXPECT_EQ(HeadlessLog()[1], "SetSoundLevel h=-1 level=9000");
}

// Levels of -5 and 20000 return 0, just as 0 and 10000 do.
TEST_F(SoundTest, LevelsAcceptTheWholeRange) {
    int h = load_sound("beep.wav");
    const int levels[] = {10000, 9000, 0, -5, 20000};
    for (int l : levels) EXPECT_EQ(SetSoundLevel(l, h), 0) << l;
}

// At 60 frames a second, the 30th PresentFrame ends the half-second tune. A missing file returns
// -1 but is still logged as the last entry.
TEST_F(SoundTest, MusicPlaysOnceForItsLengthAndHalts) {
    std::string tune = platform_fixture("tune.mid");
    HeadlessLogClear();
    SetMusicLevel(255);
    EXPECT_EQ(StartMusicFile(tune.c_str(), 1), 0);
    EXPECT_TRUE(IsMusicPlaying());
    for (int f = 0; f < 29; f++) PresentFrame();
    EXPECT_TRUE(IsMusicPlaying());  // half a second of notes: 30 frames
    PresentFrame();
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_EQ(StartMusicFile(tune.c_str(), 1), 0);
    EXPECT_TRUE(IsMusicPlaying());
    HaltMusic();
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_EQ(StartMusicFile("no/such.mid", 1), -1);
    EXPECT_FALSE(IsMusicPlaying());
    const std::vector<std::string>& log = HeadlessLog();
    EXPECT_EQ(log.front(), "SetMusicLevel 255");
    EXPECT_EQ(log[1], "StartMusicFile " + tune);
    EXPECT_EQ(log.back(), "StartMusicFile no/such.mid");
}

}  // namespace

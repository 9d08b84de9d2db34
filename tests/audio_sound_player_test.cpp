/*
 * Checks how long sounds count as playing, how a clip's length is read from its WAV header, and
 * how the mixer follows the sound players. Without a device, a player's state follows the clip's
 * length as frames are run. The device tests choose SDL's dummy driver through the environment
 * before openDevice and clear it at the end, and they use the channel counts to see what the mixer
 * really holds. Expected durations are mostly read from the sound files themselves, so replacing a
 * sound seldom breaks a test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WavInfo.h"
#include "platform/headless/HeadlessGame.h"
#include "tests/ui_probe.h"

using namespace tint;

namespace {

// Path of a sound in the source assets, from which the tests read the length they wait for.
std::filesystem::path sound(const char* name) {
    return std::filesystem::path(TINT_SOURCE_ASSETS) / "sounds" / (std::string(name) + ".wav");
}

// A game with a single speaker object. The source pointer refers to a component inside the game's
// world, so it must not be used after the game is gone.
struct SourceScene {
    HeadlessGame game{{}};
    SoundPlayer* source = nullptr;
    explicit SourceScene(const char* clip, bool loop = false) {
        SceneObject& o = game.world().createObject("Speaker");
        source = &o.add<SoundPlayer>();
        source->clip = {clip};
        source->loop = loop;
    }
    // The cast rounds down, so the result may fall just short of the end; callers add a few frames
    // to be past it.
    int framesFor(double seconds) const { return static_cast<int>(seconds / HeadlessGame::kFrameSeconds); }
};

TEST(SoundPlayer, HeadlessASoundPlaysForItsLength) {
    SourceScene s("key");
    // Guards the frame counts below, which hold only for a clip of half a second.
    ASSERT_DOUBLE_EQ(*wavSeconds(sound("key")), 0.5);
    EXPECT_FALSE(s.source->isPlaying());
    s.source->play();
    EXPECT_TRUE(s.source->isPlaying());
    // The sound has to end after frame 29 and by frame 31. The frame on the edge, where rounding
    // could tip the result either way, is left unchecked.
    s.game.run(29);
    EXPECT_TRUE(s.source->isPlaying());
    s.game.run(2);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(SoundPlayer, ItKeepsRealTimeWhenTheGameIsFrozen) {
    SourceScene s("click");
    // Game time stands still from here on, so a sound timed by it would never end.
    s.game.world().time().setGameSpeed(0);
    s.source->play();
    s.game.run(s.framesFor(*wavSeconds(sound("click"))) + 2);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(SoundPlayer, LoopsPlayUntilStopped) {
    SourceScene s("menu_music", true);
    s.source->play();
    // Ten frames past one full length, where a sound without loop would have ended.
    s.game.run(s.framesFor(*wavSeconds(sound("menu_music"))) + 10);
    EXPECT_TRUE(s.source->isPlaying());
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(SoundPlayer, ADisabledSourceIsSilentAndStops) {
    SourceScene s("menu_music", true);
    s.source->setEnabled(false);
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
    s.source->setEnabled(true);
    s.source->play();
    // Switching off the object stops the sound too, although the component itself stays enabled.
    s.source->object().setActive(false);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(SoundPlayer, PlayOnAwakeStartsWhenTheObjectComesIn) {
    HeadlessGame game({});
    SceneObject& o = game.world().createObject("Music");
    // Switched off before the player is added, so that the clip and playOnCreate are set by the
    // time the object comes in.
    o.setActive(false);
    auto& source = o.add<SoundPlayer>();
    source.clip = {"game_music"};
    source.loop = true;
    source.playOnCreate = true;
    EXPECT_FALSE(source.isPlaying());
    o.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST(SoundPlayer, AClipWithoutALengthNeverCountsAsPlaying) {
    SourceScene s("no_such_sound");
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(WavInfo, LengthFromTheHeaderSkippingOtherChunks) {
    // The process number keeps test runs that go on side by side from sharing a file.
    auto file =
        std::filesystem::temp_directory_path() / ("tint_wav_test_" + std::to_string(getpid()) + ".wav");
    // WAV numbers are stored lowest byte first: 44100 is 0xAC44 and goes out as 44 AC 00 00.
    auto le32 = [](std::ofstream& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    {
        // The enclosing block closes the stream, so everything is on disk before wavSeconds opens
        // the file.
        std::ofstream out(file, std::ios::binary);
        out.write("RIFF", 4);
        // The overall size is left at zero, so the right length below also shows that the reader
        // does not depend on this field.
        le32(out, 0);
        out.write("WAVE", 4);
        out.write("LIST", 4);  // an odd-sized chunk before the format, padded to even
        // The size says 3 but four bytes follow. A reader that skips only three would look for the
        // format chunk one byte too early.
        le32(out, 3);
        out.write("abc\0", 4);
        out.write("fmt ", 4);
        le32(out, 16);
        const char fmt[16] = {1, 0, 1, 0, 0x44, (char)0xac, 0, 0, (char)0x88, 0x58, 0x01, 0, 2, 0, 16, 0};
        out.write(fmt, 16);  // PCM, mono, 44100 Hz, 88200 bytes/s
        out.write("data", 4);
        // Only the size of the sound data is written, with no samples behind it: 44100 bytes at
        // 88200 bytes per second give 0.5 seconds.
        le32(out, 44100);
    }
    auto seconds = wavSeconds(file);
    ASSERT_TRUE(seconds);
    EXPECT_DOUBLE_EQ(*seconds, 0.5);
    {
        std::ofstream out(file, std::ios::binary);
        out << "not a wav file at all";
    }
    // A file of another kind gives no value, and so does a missing one after the removal below.
    EXPECT_FALSE(wavSeconds(file));
    std::filesystem::remove(file);
    EXPECT_FALSE(wavSeconds(file));
}

// The real mixer on SDL's dummy driver: the same answers as without a device.
TEST(AudioSystem, OnTheDummyDeviceSoundsPlayAndStop) {
    // Has to be set before openDevice, because SDL picks its driver when audio is started.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SourceScene s("click");
    auto* audio = s.game.world().service<AudioSystem>();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->openDevice());
    s.source->play();
    EXPECT_TRUE(s.source->isPlaying());
    s.source->volume = 0.5f;
    s.game.run(1);
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

// The window opens the device after its first frame: music begun by the scene starts sounding
// then, an effect already over does not, and a second open changes nothing.
TEST(AudioSystem, ADeviceOpenedLateStartsTheSourcesStillPlaying) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SourceScene s("menu_music", true);
    SceneObject& fx = s.game.world().createObject("Effect");
    auto& click = fx.add<SoundPlayer>();
    click.clip = {"click"};
    s.source->play();
    click.play();
    // Runs past the end of the click while no device is open; the looping music is still playing
    // by then.
    s.game.run(s.framesFor(*wavSeconds(sound("click"))) + 2);
    auto* audio = s.game.world().service<AudioSystem>();
    ASSERT_TRUE(audio->openDevice());
    audio->startPlaying(s.game.world());
    EXPECT_EQ(audio->deviceChannelsPlaying(), 1);
    // The music already has its channel, so a second call must not start it twice.
    audio->startPlaying(s.game.world());
    EXPECT_EQ(audio->deviceChannelsPlaying(), 1);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

// In the background nothing sounds, and a sound started meanwhile waits too; coming back the
// music goes on and an effect whose time ran out while away stays quiet.
TEST(AudioSystem, PausedInTheBackgroundAndResumedOnReturn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SourceScene s("menu_music", true);
    auto* audio = s.game.world().service<AudioSystem>();
    ASSERT_TRUE(audio->openDevice());
    SceneObject& fx = s.game.world().createObject("Effect");
    auto& click = fx.add<SoundPlayer>();
    click.clip = {"click"};
    s.source->play();
    audio->setPaused(true);
    EXPECT_EQ(audio->deviceChannelsPaused(), 1);
    click.play();
    // The click gets a channel although everything is paused, but that channel is held at once:
    // music and click make two.
    EXPECT_EQ(audio->deviceChannelsPaused(), 2);
    // The click's time runs on while its channel is held, so it is over before the return and must
    // not be heard late.
    s.game.run(s.framesFor(*wavSeconds(sound("click"))) + 2);
    audio->setPaused(false);
    EXPECT_EQ(audio->deviceChannelsPaused(), 0);
    EXPECT_EQ(audio->deviceChannelsPlaying(), 1);  // the music only
    EXPECT_TRUE(s.source->isPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

// Missing and broken files on a real (dummy) device: silence, one line naming the sound, no harm.
TEST(AudioSystem, MissingOrBrokenClipsStaySilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    fs::path assets = fs::temp_directory_path() / ("tint_audio_assets_" + std::to_string(getpid()));
    fs::create_directories(assets / "sounds");
    // The embedded zero bytes would end a C string, so the text is written by its length, without
    // the closing zero.
    const char garbage[] = "RIFF\x04\0\0\0WAVEjunkjunk";
    std::ofstream(assets / "sounds" / "garbage.wav", std::ios::binary).write(garbage, sizeof garbage - 1);
    std::ofstream(assets / "sounds" / "empty.wav", std::ios::binary) << "";
    std::ofstream(assets / "sounds" / "huge.wav", std::ios::binary) << "";
    // 17u << 20 is 17,825,792 bytes, or 17 MiB; resizing gives the file that length without
    // writing any sound data.
    fs::resize_file(assets / "sounds" / "huge.wav", 17u << 20);  // refused before the mixer decodes it
    {
        HeadlessGame::Options options;
        options.assets = assets;
        HeadlessGame game(options);
        auto* audio = game.world().service<AudioSystem>();
        ASSERT_TRUE(audio->openDevice());
        for (const char* clip : {"no_such_sound", "garbage", "empty", "huge"}) {
            SCOPED_TRACE(clip);
            LogCapture log;
            SceneObject& o = game.world().createObject(clip);
            auto& source = o.add<SoundPlayer>();
            source.clip = {clip};
            // A looping sound does not end by running out, so a player that is not playing shows
            // that the clip itself was turned down.
            source.loop = true;
            source.play();
            // The second call checks that trying a bad clip again is just as harmless as the first
            // time.
            source.play();
            game.run(2);
            EXPECT_FALSE(source.isPlaying());
            EXPECT_EQ(audio->deviceChannelsPlaying(), 0);
            ASSERT_FALSE(log.lines.empty());
            // Every line logged while the clip is tried has to name it, so that a bad file can be
            // found from the log.
            for (auto& line : log.lines) EXPECT_NE(line.find(clip), std::string::npos) << line;
        }
    }
    // The game went out of scope with the block above, so nothing uses the folder any more when it
    // is removed.
    fs::remove_all(assets);
    unsetenv("SDL_AUDIODRIVER");
}

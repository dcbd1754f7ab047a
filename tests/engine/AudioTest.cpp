/*
 * Checks playback at three levels: an AudioSource timed by the virtual clock, voices on an OpenAL
 * device without sound, and a Vorbis stream decoded directly. The tests change static state such
 * as the clock and the device, so TearDown resets it after each one.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Clock.h"
#include "engine/core/Statics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

namespace pelmora::test
{
namespace
{

class AudioTest : public testing::Test
{
    void TearDown() override { ResetStatics(); }
};

TEST_F(AudioTest, WithoutADeviceASourceStillKeepsTime)
{
    const auto pass = [](double seconds) { Clock::Advance(TimeSpan::FromSeconds(seconds)); };
    Clock::UseVirtual(DateTime(2026, 1, 1));
    AudioSource source;
    source.SetClip(AudioClip::Load("sounds/track_0.ogg"));
    source.SetPitch(2);
    source.Play();
    pass(1);
    source.Pause();
    pass(100);
    source.Play();
    Audio::SetSuspended(true);
    pass(100);
    Audio::SetSuspended(false);
    pass(1);
    // Only the two single seconds of playing count, at double pitch: (1 + 1) * 2 = 4. The 100
    // seconds paused and the 100 suspended add nothing.
    EXPECT_FLOAT_EQ(source.Position(), 4);

    source.SetLooping(true);
    pass(1000);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLooping(false);
    pass(1000);
    EXPECT_FALSE(source.IsPlaying());

    // The data opens like an Ogg file but holds no sound, so Play must leave the source stopped.
    source.SetClip(std::make_shared<AudioClip>("damaged", ToBytes("OggS and no more")));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADevicePlaysAVoiceToItsEndAndMayCloseUnderAnother)
{
    // Has to be set before the device is opened, as OpenAL Soft reads it when it starts up. The
    // null driver needs no sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::Start();
    ASSERT_TRUE(Audio::HasDevice());
    const auto clip = AudioClip::Load("sounds/click.ogg");
    const Voice looping(clip, {.looping = true});
    const Voice once(clip, {});
    // Voices run in real time here, so this polls for about 30 seconds at least before giving up.
    for (int tries = 0; tries < 3000 && !once.IsFinished(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(once.IsFinished());
    EXPECT_FALSE(looping.IsFinished());
    // Closes the device while both voices still exist; they are destroyed only when the test
    // returns.
    Audio::Shutdown();
}

TEST_F(AudioTest, EveryTrackLoopsWithoutAClickOrASilence)
{
    for (const char* name : {"track_0", "track_1", "track_2", "track_3"})
    {
        const auto clip = AudioClip::Load(fmt::format("sounds/{}.ogg", name));
        VorbisStream stream(clip->Encoded());
        ASSERT_EQ(stream.Channels(), 2) << name;
        // The index of the first sample after the wrap: frames times two interleaved channels.
        // Rounding keeps a small floating-point error in the length from moving it by a frame.
        const std::size_t seam = std::lround(stream.Length() * stream.SampleRate()) * 2;
        std::vector<std::int16_t> samples(seam + 2);
        ASSERT_EQ(stream.Read(samples, true), samples.size());
        // Compares the same channel in the last frame and in the first one after the wrap.
        EXPECT_LT(std::abs(samples[seam] - samples[seam - 2]), 600) << name;
        // The last 2000 samples are 1000 frames, which must not be near silence.
        EXPECT_GT(*std::max_element(samples.end() - 2000, samples.end()), 300) << name;
    }
}

} // namespace
} // namespace pelmora::test

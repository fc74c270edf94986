/*
 * Plays a generated tone and checks its timing and loudness. Without an output the frame clock
 * moves playback on; with the loopback output, Listen pulls mixed samples out and measures them.
 * Output and volume are shared by all sources, so the fixture resets them after each test.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    std::vector<int16_t> second(Audio::LOOPBACK_RATE);
    // One second of a mono sine, peaking at about a quarter of full scale.
    for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<int16_t>(8000 * std::sin(i * 0.1));
    source.SetClip(std::make_shared<Sound>(second, 1, Audio::LOOPBACK_RATE));
  }
  ~AudioTest() override {
    Audio::Close();
    Audio::SetVolume(1);
  }

  /// The peaks of the left and the right ear, once the mixer has settled.
  static Vec2 Listen() {
    // Left and right samples alternate: 2048 for each ear, some 32 periods of the tone.
    std::vector<float> samples(4096);
    Audio::Render(samples);
    Audio::Render(samples);
    Vec2 peaks(0);
    for (size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
    return peaks;
  }

  AudioSource& source = Object::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, PlaysByTheFrameClockWithoutADevice) {
  source.SetPitch(2);
  // After 0.5 s of delay the clip lasts 0.5 s at double pitch, so 0.25 s are left after 0.75 s.
  // Neither kind of pause uses that up: it still plays 0.2 s later and is over after 0.3 s.
  source.Play(0.5f);
  RunSeconds(0.75f);

  source.Pause();
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Audio::SetPaused(true);
  RunSeconds(1);
  Audio::SetPaused(false);

  RunSeconds(0.2f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  RunSeconds(2);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixFollowsVolumesMuteAndPlace) {
  ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
  source.SetLoop(true);
  source.Play();
  const Vec2 full = Listen();
  EXPECT_GT(full.x, 0.1);
  EXPECT_NEAR(full.x, full.y, 0.01);

  source.SetVolume(0.5f);
  Audio::SetVolume(0.5f);
  // Both volumes multiply: 0.5 * 0.5 is a quarter.
  EXPECT_NEAR(Listen().x, full.x / 4, 0.005);
  source.SetMuted(true);
  EXPECT_LT(Listen().x, 0.001);
  source.SetMuted(false);

  Object::Create("Ear").Add<AudioListener>();
  source.spatial = {.blend = 1, .doppler = 0};
  source.Owner().SetPosition(RIGHT);
  RunFrames();
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 2 * near.x);
  source.Owner().SetPosition(RIGHT * 4.0f);
  RunFrames();
  // Loudness falls with the distance: four times as far is a quarter as loud.
  EXPECT_NEAR(Listen().y, near.y / 4, 0.005);

  source.Stop();
  EXPECT_LT(Listen().y, 0.001);
}

TEST_F(AudioTest, LoadsAShippedClipAndRefusesBrokenOnes) {
  ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
  Spawn("AudioSource: {clip: Sounds/SFX/Victory, playOnEnable: true}");
  EXPECT_GT(Listen().x, 0.005);

  using namespace std::string_view_literals;
  // Empty, cut after the tag, and with sizes of 0xFFFFFFFF that reach far beyond the data.
  for (const auto bytes : {""sv, "RIFF"sv, "RIFF\xFF\xFF\xFF\xFFWAVEfmt \xFF\xFF\xFF\xFF\1\0"sv}) {
    EXPECT_THROW(Sound::FromWav(bytes), std::runtime_error);
  }
}

}  // namespace

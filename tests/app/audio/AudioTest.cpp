/*
 * Checks two separate players of sounds, SoundManager and AudioManager, and the clip cache. They
 * share out their audio sources differently: SoundManager hands them to effects in a fixed turn,
 * AudioManager looks for an idle one and plays nothing when all are busy. The tests therefore
 * follow which source an effect lands on, and then cover fades, muting, play lists and what a full
 * cache drops.
 */
#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Korvel::Core::Audio;
using Quorbit::SoundManager;

namespace {

// AudioManager is given this whole path, SoundManager just the last part, "Coin".
constexpr std::string_view COIN = "Sounds/SFX/Coin";
constexpr std::string_view JUMP = "Sounds/SFX/Jump";

class AppAudioTest : public EngineTest {
 protected:
  AppAudioTest() { Register<AudioManager, SoundManager>(); }

  /// One second of silence.
  std::shared_ptr<Sound> clip = std::make_shared<Sound>(std::vector<int16_t>(8000), 1, 8000);
};

using SoundManagerTest = AppAudioTest;
using AudioManagerTest = AppAudioTest;

TEST_F(SoundManagerTest, EffectsTakeTheSourcesInTurn) {
  SoundManager& sounds = Object::Create("Sounds").Add<SoundManager>();
  sounds.Init();
  // A second Init must not add sources: there stay fifty for the effects and a first one that they
  // do not use.
  sounds.Init();
  const auto sources = sounds.Owner().GetAll<AudioSource>();
  ASSERT_EQ(sources.size(), 51u);

  EXPECT_EQ(sounds.PlaySfx("Missing"), nullptr);
  sounds.muteSfx = true;
  EXPECT_EQ(sounds.PlaySfx(clip), nullptr);
  sounds.UnmuteSfx();
  // Play 0 takes source 1, play 49 source 50 and play 50 source 1 again. The missing and the muted
  // effect above used up no turn.
  for (int i = 0; i < 51; ++i) ASSERT_EQ(sounds.PlaySfx(clip, 1, 1.5f), sources[1 + i % 50]);

  sounds.PlayRandomSfx(0.5f, std::vector<std::string>{"Coin"});
  EXPECT_EQ(sources[2]->Clip()->Path(), COIN);
  // This pitch is left over from the loop above; PlayRandomSfx does not touch it, whereas PlaySfx
  // sets it anew.
  EXPECT_EQ(sources[2]->Pitch(), 1.5f);
  EXPECT_EQ(sounds.PlaySfx("Coin")->Pitch(), 1);
  sounds.MuteSfx();
  EXPECT_TRUE(std::ranges::none_of(sources, &AudioSource::IsPlaying));
}

TEST_F(SoundManagerTest, AFadeInAskedForDuringAFadeOutFollowsIt) {
  SoundManager& sounds = Object::Create("Sounds").Add<SoundManager>();
  sounds.PlayBgm(clip);
  const AudioSource& music = *sounds.Owner().Get<AudioSource>();
  sounds.FadeOutBgm();
  sounds.FadeInBgm();
  RunSeconds(0.7f);
  // Had the fade-in started at once, the music would not be nearly silent here.
  EXPECT_LT(music.Volume(), 0.06f);
  RunSeconds(1.1f);
  EXPECT_EQ(music.Volume(), 1);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioManagerTest, EffectsTakeTheNextIdleSourceAndNeverCutOneOff) {
  const AudioPlayInfo first = AudioManager::PlaySFX(clip);
  EXPECT_EQ(first.Source()->Path(), "AudioManager/SFXPool/SFX_00");
  EXPECT_EQ(first.Source()->spatial.maxDistance, 500);
  first.Stop();

  const AudioPlayInfo keyed = AudioManager::PlaySFX(this, clip);
  EXPECT_EQ(keyed.Source()->Owner().Name(), "SFX_01");
  AudioPlayInfo last;
  // The pool holds 64 sources. With SFX_01 still playing, the first 62 plays take SFX_02 to SFX_63
  // and the last one comes round to SFX_00, which was stopped. After that none is idle.
  for (int i = 0; i < 63; ++i) last = AudioManager::PlaySFX(COIN);
  EXPECT_EQ(last.Source(), first.Source());
  // The source is playing again, but for a later call, so the earlier info does not count as
  // playing.
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_EQ(AudioManager::PlaySFX(clip).Source(), nullptr);

  EXPECT_TRUE(keyed.IsPlaying());
  AudioManager::StopAudio_TargetKey(this);
  EXPECT_FALSE(keyed.IsPlaying());
  EXPECT_TRUE(last.IsPlaying());
  AudioManager::ClearAudio_All();
  EXPECT_FALSE(last.IsPlaying());
  EXPECT_EQ(AudioManager::PlaySFX("Missing").Source(), nullptr);
}

TEST_F(AudioManagerTest, AMuteHoldsAtOnceAndAtTheNextLaunch) {
  const AudioPlayInfo playing = AudioManager::PlaySFX(clip);
  AudioManager::SetIsMuteSFX(true);
  EXPECT_TRUE(playing.Source()->IsMuted());

  // After this the mute has to come back from the preferences.
  Restart();
  EXPECT_EQ(Prefs::GetInt("IsMuteSFX"), 1);
  EXPECT_TRUE(AudioManager::PlaySFX(clip).Source()->IsMuted());
  EXPECT_FALSE(AudioManager::PlayBGM(clip).Source()->IsMuted());
}

TEST_F(AudioManagerTest, APlayListSkipsWhatIsMissingAndLoopsUntilOtherMusicStarts) {
  const std::vector<std::string> paths{"", std::string(COIN), "Missing", std::string(JUMP)};
  const AudioSource& music = *AudioManager::PlayBGMList(paths).Source();
  std::vector<std::string> played{music.Clip()->Path()};
  for (int frame = 0; frame < 600 && played.size() < 3; ++frame) {
    RunFrames();
    // Notes a clip when it changes; the third entry shows the list starting over.
    if (music.Clip()->Path() != played.back()) played.push_back(music.Clip()->Path());
  }
  EXPECT_EQ(played, (std::vector{paths[1], paths[3], paths[1]}));

  AudioManager::PlayBGM(clip, 1, 1, /*loop=*/false);
  // The clip lasts one second, and the play list must not resume after it.
  RunSeconds(1.2f);
  EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, AFullCacheKeepsThePlayingAndTheMostPlayedClips) {
  CacheAudio cache(4, 2);  // Raised to 16 and 8.
  const std::vector<std::string> paths = Resources::List("Sounds/SFX/");
  AudioSource& source = Object::Create("Source").Add<AudioSource>();
  for (int i = 0; i < 15; ++i) {
    // Clip i is counted i + 1 times, so the lowest indexes are the least played.
    for (int play = 0; play <= i; ++play) cache.GetClipInfo(paths[i], false)->Chain(&source);
  }
  source.SetClip(Resources::Load<Sound>(paths[0]));
  source.Play();
  cache.GetClipInfo(paths[0], false)->Chain(&source);
  EXPECT_EQ(cache.Count(), 15);

  // The sixteenth clip fills the cache, which is then cut to 8: clip 0 because it is playing, the
  // new clip 15, and the most played of the others, 9 to 14.
  cache.Cache(paths[15], true);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cache.Contains(paths[i]), i == 0 || i >= 9) << i;
}

}  // namespace

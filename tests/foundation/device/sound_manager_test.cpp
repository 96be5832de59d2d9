/*
 * Drives the sound manager by game state, volume and clip name, then reads the result from the
 * mixer's voices or from a loopback device. Most checks compare a map of clip names to percent of
 * full volume, so a wrong track, a leftover voice and a wrong gain all show up in one comparison.
 * Fades advance with the game's steps, which is why the step counts between a change and its check
 * matter: a cross-fade is half done after 30 steps and over after about 60.
 */
#include "foundation/device/sound_manager.h"

#include "foundation/device/local_data.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer.h"
#include "support/game_test.h"

namespace {

using enum CommonDefine::GameSate;
using Heard = std::map<std::string, int>;  // percent of full volume, by clip

class SoundManagerTest : public GameTest {
protected:
    static Ref<SoundManager> Started() {
        const Ref<SoundManager> sounds = SoundManager::Instance();
        Step();
        return sounds;
    }

    // Voices of one clip are added together, so a track started twice shows up as too loud. A
    // voice at zero gain is still listed, with 0, which tells a muted track from a stopped one.
    static Heard Sounding() {
        Heard heard;
        for (const audio::Voice& voice : audio::mixer().voices()) {
            heard[voice.clip->name()] += static_cast<int>(std::lround(voice.gain() * 100.0f));
        }
        return heard;
    }

    /// Runs the game beside a device for that long, and returns the loudness of each 0.1 s of what it heard, in
    /// decibels.
    static std::vector<double> Listen(AudioDevice& device, float seconds) {
        constexpr int kFramesPerStep = AudioDevice::kLoopbackRate / 60;
        constexpr int kStepsPerStretch = 6;
        std::vector<double> stretches;
        double energy = 0.0;
        for (int step = 1; step <= std::lround(seconds * 60); ++step) {
            Step();
            for (const float sample : device.Render(kFramesPerStep)) energy += sample * sample;
            if (step % kStepsPerStretch == 0) {
                // The small constant keeps the logarithm finite: complete silence gives -120
                // decibels instead of minus infinity.
                stretches.push_back(10.0 * std::log10(energy / (kStepsPerStretch * kFramesPerStep) + 1e-12));
                energy = 0.0;
            }
        }
        return stretches;
    }
};

TEST_F(SoundManagerTest, MusicFollowsTheGameStateWithACrossFade) {
    const Ref<SoundManager> sounds = Started();
    EXPECT_EQ(Sounding(), (Heard{{"Dark Empty LOOP", 70}}));

    CommonDefine::ChageState(Town);
    Step(30);
    // Halfway, each track has half the power: together they are as loud as one.
    EXPECT_EQ(Sounding(), (Heard{{"Dark Empty LOOP", 49}, {"Village", 49}}));
    // Neither the state already in force nor None may restart or divert the running fade; the play
    // count below would show a second start.
    CommonDefine::ChageState(Town);
    CommonDefine::ChageState(None);
    Step(33);
    EXPECT_EQ(Sounding(), (Heard{{"Village", 70}}));
    EXPECT_EQ(audio::mixer().TimesPlayed("Village"), 1);

    sounds->CrossVictory();
    EXPECT_TRUE(StepUntil([] { return Sounding().empty(); }, 60.0f)) << "the victory tune plays once";
    // The tune has replaced the music, so Town must start its track again although it was also the
    // last state with music.
    CommonDefine::ChageState(Town);
    Step(62);
    EXPECT_EQ(Sounding(), (Heard{{"Village", 70}}));
}

TEST_F(SoundManagerTest, AnInterruptedFadeEndsOnTheLatestTrackAndVolume) {
    const Ref<SoundManager> sounds = Started();
    // Twenty steps are a third of a fade, so each change cuts into the one before it, and Battle
    // comes back while its earlier voice may still be fading.
    for (const CommonDefine::GameSate state : {Battle, Doungen, Battle, Boss}) {
        CommonDefine::ChageState(state);
        Step(20);
    }
    Step(60);
    EXPECT_EQ(Sounding(), (Heard{{"Boss Battle 1 Loop", 70}}));

    CommonDefine::ChageState(Town);
    Step(20);
    // The volume changes in the middle of a fade, which must then end on the new volume and not on
    // the one it started with.
    sounds->SetVolumeBGM(0.0f);
    Step(60);
    EXPECT_EQ(Sounding(), (Heard{{"Village", 0}}));

    // A popup or a freeze that holds the game's time does not hold the music.
    sounds->SetVolumeBGM(1.0f);
    Clock::timeScale(0.0f);
    Step();
    CommonDefine::ChageState(Battle);
    Step(60);
    EXPECT_EQ(Sounding(), (Heard{{"Dark Dungeon ACTION LOOP", 70}}));
}

TEST_F(SoundManagerTest, StoredSwitchesSilenceIt) {
    // Here a stored 1 means silence, whatever the names of the keys suggest.
    LocalData::Instance()->SaveInt(LocalData::DataType::BgmOn, 1);
    LocalData::Instance()->SaveInt(LocalData::DataType::SfxOn, 1);
    // The state is set before the manager has had its first step, and must still decide which
    // track starts.
    SoundManager::Instance()->GameState(Town);
    const Ref<SoundManager> sounds = Started();
    StepSeconds(0.5f);
    EXPECT_EQ(Sounding(), (Heard{{"Village", 0}}));
    EXPECT_EQ(sounds->volumeSFX(), 0.0f);
}

TEST_F(SoundManagerTest, EffectsPlayByNameOnceRegistered) {
    const Ref<SoundManager> sounds = Started();
    sounds->StopBGM();
    // Playing an unknown effect does nothing, while asking for its clip throws.
    sounds->PlaySound("Click");
    EXPECT_EQ(Sounding(), Heard());
    EXPECT_THROW(sounds->GetAudioClip("Click"), std::out_of_range);

    sounds->AddAudioClip("Sound/Click", content::Load<AudioClip>("Sound/Click"));
    // The first clip registered under a name stays: the voice heard below is still Click, not
    // Coin.
    sounds->AddAudioClip("Sound/Click", content::Load<AudioClip>("Sound/Coin"));
    sounds->SetVolumeSFX(5.0f);
    sounds->PlaySound("Click", 0.5f);
    Step(3);  // one-shots begun together would share their peaks
    sounds->PlayRandomSound({"Victory"});
    const Ref<SceneObject> loop = sounds->PlayLoopSound("Dark Empty LOOP");
    EXPECT_FALSE(sounds->PlayLoopSound("Click"));
    // A volume of 5 is held to full, at which effects sound at 80 percent, so Click at half
    // strength gives 40. Click is registered, yet PlayLoopSound returns nothing for it.
    EXPECT_EQ(Sounding(), (Heard{{"Click", 40}, {"Victory", 80}, {"Dark Empty LOOP", 80}}));
    DestroyImmediate(loop);
    EXPECT_FALSE(audio::mixer().IsPlaying("Dark Empty LOOP"));
}

// The mix as a player hears it: the commonest blow against the tenths of a second of each fight's music.
TEST_F(SoundManagerTest, BlowsStandOutOfTheFightMusic) {
    const auto device = AudioDevice::OpenLoopback();
    const Ref<SoundManager> sounds = Started();
    const std::string_view blow = "Sword_Attack5";
    sounds->AddAudioClip(std::string(SoundManager::kEffectPrefix).append(blow),
                         content::Load<AudioClip>("Sound/Sword_Attack5"));
    for (const CommonDefine::GameSate fight : {Battle, Boss}) {
        SCOPED_TRACE(static_cast<int>(fight));
        CommonDefine::ChageState(fight);
        // These 1.5 seconds are thrown away, so that the cross-fade into the fight's track is over
        // before the measuring starts.
        Listen(*device, 1.5f);
        std::vector<double> music = Listen(*device, 9.6f);
        std::ranges::sort(music);
        // The median of 96 stretches, which a few loud beats or quiet gaps hardly move.
        const double usual = music[music.size() / 2];

        // With the music muted, the loudest tenth of a second belongs to the blow alone. The
        // volume goes back up afterwards for the next fight.
        sounds->SetVolumeBGM(0.0f);
        sounds->PlaySound(blow);
        const double struck = std::ranges::max(Listen(*device, 0.4f));
        sounds->SetVolumeBGM(1.0f);
        EXPECT_GT(struck, usual + 4.0) << "the music is not under the blow";
    }
}

}  // namespace

/*
 * Checks how sounds are played, faded, muted and set in volume through SoundExtension, against the
 * sound groups of a started game. The serial id of the music and the table of audio channels are
 * static, so a test sets them up before it relies on them.
 */
#include "GameMain/Scripts/Runtime/Sound/SoundExtension.h"
#include "tests/support/GameTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using namespace NkGame;
using NkLibs::AudioUtils;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Sounds : public GameTest {
 protected:
  Sounds() {
    StartGame();
    ClearLog();
  }

  static SoundComponent& Player() { return *GameModule::Sound(); }
};

TEST_F(Sounds, PlayInTheEffectsGroupUnlessTheyHaveNoName) {
  EXPECT_FALSE(SoundExtension::PlaySound(Player(), ""));
  EXPECT_THAT(Logged(), ElementsAre("Can not load sound '' from data table."));

  const auto serialId = SoundExtension::PlaySound(Player(), "hit");
  const auto& playing = Player().GetSoundGroup("Sound")->Sounds();
  // Stops the test here if the list is empty, as the next lines read its first element.
  ASSERT_THAT(playing, SizeIs(1));
  EXPECT_EQ(playing[0].serialId, serialId);
  EXPECT_EQ(playing[0].params.spatialBlend, 1);
}

TEST_F(Sounds, FadeTheMusicOutOnce) {
  SoundExtension::s_MusicSerialId = Player().PlaySound("theme", "Music/Town", 0, {.loop = true});
  const auto& playing = Player().GetSoundGroup("Music/Town")->Sounds();
  SoundExtension::StopMusic(Player());
  Step(1, 750ms);
  EXPECT_THAT(playing, SizeIs(1));
  // The fade takes one second. A second stop at 750 ms must not begin it again, or the music would
  // still play after the last 250 ms.
  SoundExtension::StopMusic(Player());
  Step(1, 250ms);
  EXPECT_THAT(playing, IsEmpty());
}

TEST_F(Sounds, AreSetForEveryGroupOfAChannelAndNoOther) {
  constexpr auto SFX = AudioUtils::AudioChannels::SFX;
  // Until InitAudioChannelInfo has run, no groups are known for the channel.
  EXPECT_THROW(SoundExtension::Mute(Player(), SFX, true), std::out_of_range);
  AudioUtils::InitAudioChannelInfo();
  SoundExtension::Mute(Player(), SFX, true);
  SoundExtension::SetVolume(Player(), SFX, 0.25f);
  for (const std::string& group : AudioUtils::cAudioGroups) {
    EXPECT_EQ(SoundExtension::IsMuted(Player(), group), group.starts_with("SFX/")) << group;
    EXPECT_EQ(SoundExtension::GetVolume(Player(), group), group.starts_with("SFX/") ? 0.25f : 1) << group;
  }
}

TEST_F(Sounds, OfAnUnknownGroupCountAsSilent) {
  // An unknown group is no error for the caller: it reads as muted with volume 0 and leaves a
  // warning.
  EXPECT_TRUE(SoundExtension::IsMuted(Player(), ""));
  EXPECT_EQ(SoundExtension::GetVolume(Player(), "Voice"), 0);
  EXPECT_THAT(Logged(LogChannel::Warning),
              ElementsAre("Sound group is invalid.", "Sound group 'Voice' is invalid."));
}

}  // namespace
}  // namespace NkTest

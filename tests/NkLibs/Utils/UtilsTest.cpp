/*
 * Checks the two flag words, the resizing of lists and arrays, and the audio group table. FlagBit
 * takes masks while CommonFlagBit mostly takes bit indexes, and both leave the sign bit out of
 * GetValues. The audio table is static and null until InitAudioChannelInfo runs, so the first
 * lookup must come before it.
 */
#include <array>

#include <gmock/gmock.h>

#include "NkLibs/Extensions/ListExtensions.h"
#include "NkLibs/Utils/AudioUtils.h"
#include "NkLibs/Utils/CommonFlagBit.h"
#include "NkLibs/Utils/FlagBit.h"

namespace NkLibs {
namespace {

using testing::ElementsAre;

TEST(FlagBit, IsAddressedByMasks) {
  enum class Tag {};
  FlagBit<Tag> word(2);
  word.SetFlag(std::array{4, 8, INT32_MIN});
  word.Clear(8);
  // HasFlag needs one of the given bits, CoverFlag all of them; of these only 4 is set.
  EXPECT_TRUE(word.HasFlag(std::array{1, 4}));
  EXPECT_FALSE(word.CoverFlag(std::array{1, 4}));
  EXPECT_TRUE(word.CoverFlag(6));

  FlagBit<Tag> other(1);
  word.Copy(other);
  EXPECT_EQ(other.GetFlag(), INT32_MIN | 6);

  NkAllocator::Init(std::make_shared<PoolDictionary>());
  const auto values = word.GetValues();
  EXPECT_THAT(*values, ElementsAre(2, 4));
  // The list is on loan from the pool: Update empties it, so a caller must copy what it wants to
  // keep.
  NkAllocator::Update(0);
  EXPECT_TRUE(values->empty());
}

TEST(CommonFlagBit, IsAddressedByIndexesExceptInCoverFlag) {
  CommonFlagBit word(3);
  // Indexes wrap at 32, so 35 means bit 3, and -1 below means bit 31.
  EXPECT_TRUE(word.HasFlag(35));
  // A single number is a mask here: 3 asks for bits 0 and 1.
  EXPECT_FALSE(word.CoverFlag(3));
  EXPECT_TRUE(word.CoverFlag(CommonFlagBit::GetBit(3)));

  word.SetFlag(std::array{0, 5, -1});
  word.Clear(5);
  // In a list the numbers are indexes again.
  EXPECT_TRUE(word.CoverFlag(std::array{0, 3, 31}));
  EXPECT_FALSE(word.HasFlag(std::array{1, 5}));
  EXPECT_THAT(word.GetValues(), ElementsAre(0, 3));
}

TEST(ListExtensions, GrowsAndShrinksAList) {
  std::vector list{1, 2, 3, 4, 5};
  ListExtensions::SetLength(list, 2);
  ListExtensions::SetLength(list, 4, [next = 7]() mutable { return next++; });
  ListExtensions::SetLength(list, 5);
  EXPECT_THROW(ListExtensions::SetLength(list, -1), std::invalid_argument);
  // An empty filler is refused even though shrinking needs none.
  EXPECT_THROW(ListExtensions::SetLength(list, 1, nullptr), std::invalid_argument);
  EXPECT_THAT(list, ElementsAre(1, 2, 7, 8, 0));
}

TEST(ListExtensions, ResizesAnArrayOnlyByReplacingIt) {
  std::valarray array{1, 2, 3};
  // A span cannot be replaced, so it is refused even at its present length.
  EXPECT_THROW(ListExtensions::SetLength(std::span(&array[0], 3), 3), std::invalid_argument);
  ListExtensions::SetLength(array, 5, [] { return 9; });
  EXPECT_THAT(std::vector(std::begin(array), std::end(array)), ElementsAre(1, 2, 3, 0, 0));
}

TEST(AudioUtils, NamesTheGroupsOfEachChannelOnceBuilt) {
  using enum AudioUtils::AudioChannels;
  EXPECT_EQ(AudioUtils::GetAudioGroupFromChannel(Music), nullptr);
  AudioUtils::InitAudioChannelInfo();

  const std::pair<AudioUtils::AudioChannels, std::vector<std::string>> cases[] = {
      {Music, {"Music/Battle", "Music/Town"}},
      {SFX, {"SFX/GameActions", "SFX/Ambience"}},
      {UI, {"UISound"}},
      {Dialogue, {}}};
  for (const auto& [channel, expected] : cases) {
    std::vector<std::string> names;
    for (const auto group : *AudioUtils::GetAudioGroupFromChannel(channel))
      names.push_back(AudioUtils::GetGroupName(group));
    EXPECT_EQ(names, expected);
  }
  // An unknown channel gives null, whereas Dialogue gives an empty list.
  EXPECT_EQ(AudioUtils::GetAudioGroupFromChannel(AudioUtils::AudioChannels{5}), nullptr);
  EXPECT_THROW(AudioUtils::GetGroupName(AudioUtils::AudioGroups::Num), std::out_of_range);
}

}  // namespace
}  // namespace NkLibs

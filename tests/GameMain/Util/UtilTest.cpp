/*
 * Checks helpers that read and write integers in byte arrays, merge protobuf bytes into messages
 * and copy object graphs. The copy tests use structs declared here, whose member lists and
 * Subclasses tuple decide what a copy carries. DeepCopy and DeepCopyByReflect agree on plain data,
 * but given a cycle the first returns null and the second throws.
 */
#include <array>
#include <map>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "GameMain/Scripts/Runtime/Util/DeepCloneUtils.h"
#include "GameMain/Scripts/Runtime/Util/ProtobufUtils.h"
#include "sample/messages/Game.pb.h"

namespace NkSample::Messages {

// Appends to the user id instead of setting it, so "ada!" proves both that the hook ran and that
// the merged value was already there.
[[maybe_unused]] static void EndInit(LoginRequest& request) { request.mutable_user_id()->push_back('!'); }

}  // namespace NkSample::Messages

namespace NkTest {
namespace {

using namespace NkGame;
using namespace NkSample::Messages;
using NkBase::Bytes;
using testing::ElementsAre;

TEST(ByteUtils, StoresIntegersInEitherOrder) {
  Bytes bytes(4);
  ByteUtils::WriteToReverse(bytes, 0, 1000);
  EXPECT_EQ(ByteUtils::ToHex(bytes), "000003E8");
  EXPECT_EQ(ByteUtils::ReadToReverse(bytes, 0), 1000);
  // The bytes 00 00 03 E8 read from the low end are 0xE8030000, whose top bit makes the int
  // negative.
  EXPECT_EQ(ByteUtils::ReadTo(bytes, 0), -402'456'576);

  ByteUtils::WriteTo(bytes, 0, -2);
  EXPECT_EQ(ByteUtils::ToHex(bytes, "x2"), "feffffff");
  // The argument's type sets the width: two bytes land at 2 as 34 12, then one at 1, which turns
  // FE FF FF FF into FE 0A 34 12.
  ByteUtils::WriteTo(bytes, 2, std::int16_t{0x1234});
  ByteUtils::WriteTo(bytes, 1, std::uint8_t{10});
  EXPECT_EQ(ByteUtils::ToHex(bytes, 1, 3), "0A3412");
  // An offset past the end with a negative length gives empty text here, where ToStr throws for a
  // bad range.
  EXPECT_EQ(ByteUtils::ToHex(bytes, 9, -1), "");
}

TEST(ByteUtils, AnAccessOutsideTheBytesChangesNothing) {
  Bytes bytes(5);
  // Four bytes fit into five only at offsets 0 and 1. The largest int is included because adding
  // the width to it would overflow in a careless bounds check.
  for (const int offset : {-1, 2, 5, std::numeric_limits<int>::max()}) {
    EXPECT_THROW(ByteUtils::WriteTo(bytes, offset, -1), std::out_of_range);
    EXPECT_THROW(ByteUtils::ReadToReverse(bytes, offset), std::out_of_range);
    EXPECT_THROW(ByteUtils::ToStr(bytes, offset, 4), std::out_of_range);
  }
  // At offset 2 three of the four bytes would fit, so a write that checked its range too late
  // would leave 0xFF behind.
  EXPECT_EQ(bytes, Bytes(5));
}

TEST(ByteUtils, DecodesUtf8AndReplacesWhatIsNot) {
  const Bytes bytes = NkBase::ToBytes("a网\xFFz");
  EXPECT_EQ(ByteUtils::ToStr(bytes), "a网\uFFFDz");
  // Three bytes are 'a' and the first two of the three that encode 网; the broken sequence becomes
  // a single replacement character.
  EXPECT_EQ(ByteUtils::Utf8ToStr(bytes, 0, 3), "a\uFFFD");
}

TEST(ProtobufUtils, MergesBytesIntoAMessage) {
  // The outer 0xFF bytes lie outside the range of offset 1 and length 6. Inside it, 0x0A
  // introduces a one-byte text and 0x12 a packed list of one number, so merging replaces the text
  // and appends 7 after the 1.
  const Bytes bytes = {0xFF, 0x0A, 1, 'b', 0x12, 1, 7, 0xFF};
  Echo echo;
  echo.set_text("a");
  echo.add_numbers(1);
  EXPECT_EQ(&ProtobufUtils::FromBytes(echo, bytes, 1, 6), &echo);
  EXPECT_THAT(ProtobufUtils::Serialize(echo), ElementsAre(0x0A, 1, 'b', 0x12, 2, 1, 7));

  EXPECT_THROW(ProtobufUtils::FromBytes<Echo>(bytes, 1, 8), std::out_of_range);
  // In order: a text that claims five bytes but has one, a tag with field number zero, and an
  // end-group tag without a start.
  for (const Bytes& malformed : {Bytes{0x0A, 5, 'b'}, Bytes{0}, Bytes{0x0C}}) {
    EXPECT_THROW(ProtobufUtils::Deserialize<Echo>(malformed), NkBase::FormatError);
  }
}

TEST(ProtobufUtils, ReadsTheRestOfAStreamAndCallsTheHookAfterMerging) {
  LoginRequest request;
  request.set_user_id("ada");
  std::stringstream stream;
  stream << "xyz";
  ProtobufUtils::ToStream(request, stream);
  // Reading starts at the current position, so the "xyz" in front is never parsed, and afterwards
  // the position is back at 3.
  stream.seekg(3);
  EXPECT_EQ(ProtobufUtils::FromStream<LoginRequest>(stream).user_id(), "ada!");
  EXPECT_EQ(stream.tellg(), 3);
  // Deserialize does not run the hook, hence no '!'.
  EXPECT_EQ(ProtobufUtils::Deserialize<LoginRequest>(ProtobufUtils::Serialize(request)).user_id(), "ada");
}

static_assert(ProtobufUtils::GetHighOrder(0x50003) == 5 && ProtobufUtils::GetLowOrder(0x50003) == 3);
// The high half keeps its sign while the low half is read as unsigned.
static_assert(ProtobufUtils::GetHighOrder(-1) == -1 && ProtobufUtils::GetLowOrder(-1) == 65'535);

enum class Rank { Low, High };

struct Named {
  std::string name = "nobody";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Hero : Named {
  Rank rank = Rank::Low;
  std::uint64_t gold = 0;
  float speeds[2] = {};
  // The default is not empty, so a copier that appended to it instead of replacing it would be
  // caught. The same goes for level, whose empty state must overwrite the 1.
  std::vector<bool> flags = {true};
  std::map<int, std::set<std::string>> bags;
  std::optional<int> level = 1;
  std::vector<std::shared_ptr<Hero>> friends;
  std::unique_ptr<Named> pet;
  // Absent from the describe list, so a copy holds 0 even when the source holds 5.
  int unlisted = 0;

  BOOST_DESCRIBE_CLASS(Hero, (Named), (rank, gold, speeds, flags, bags, level, friends, pet), (), ())
};

struct Sword;
// Subclasses names the derived types that a copy through an Item pointer can recreate. Sword is
// listed and Unlisted is not, which makes the latter uncopyable through such a pointer.
struct Item {
  using Subclasses = std::tuple<Sword>;
  virtual ~Item() = default;
  std::shared_ptr<Item> part;
};
BOOST_DESCRIBE_STRUCT(Item, (), (part))

struct Sword : Item {
  int damage = 0;
};
BOOST_DESCRIBE_STRUCT(Sword, (Item), (damage))

struct Unlisted : Item {};

TEST(DeepCloneUtils, BothCopiesAreWholeAndShareNothing) {
  using HeroPtr = std::shared_ptr<Hero>;
  const HeroPtr hero = std::make_shared<Hero>(), ally = std::make_shared<Hero>();
  // The explicit length keeps the embedded zero, at which the plain literal constructor would
  // stop.
  hero->name = std::string("a\0b", 3);
  hero->rank = Rank::High;
  // All 64 bits are set, a number that a detour through double would not preserve.
  hero->gold = ~std::uint64_t{0};
  hero->speeds[1] = 0.1f;
  hero->flags = {false, true};
  hero->bags = {{3, {"x", "y"}}, {4, {}}};
  hero->level.reset();
  // The ally occurs twice without forming a cycle, so both places must receive a copy, and the
  // null between them must survive.
  hero->friends = {ally, nullptr, ally};
  hero->unlisted = 5;
  ally->pet = std::make_unique<Named>("cat");

  for (const auto copier :
       {&DeepCloneUtils::DeepCopy<HeroPtr>, &DeepCloneUtils::DeepCopyByReflect<HeroPtr>}) {
    EXPECT_EQ(copier(nullptr), nullptr);
    const HeroPtr copy = copier(hero);
    ASSERT_NE(copy, nullptr);
    const auto values = [](const Hero& h) {
      return std::tie(h.name, h.rank, h.gold, h.speeds[1], h.flags, h.bags, h.level);
    };
    EXPECT_EQ(values(*copy), values(*hero));
    EXPECT_EQ(copy->unlisted, 0);
    EXPECT_EQ(copy->pet, nullptr);
    ASSERT_THAT(copy->friends, ElementsAre(testing::Ne(ally), nullptr, testing::Ne(ally)));
    EXPECT_EQ(copy->friends[2]->pet->name, "cat");
  }
}

TEST(DeepCloneUtils, ACycleEndsTheCopy) {
  const auto hero = std::make_shared<Hero>();
  hero->friends = {std::make_shared<Hero>()};
  hero->friends[0]->friends = {hero};
  EXPECT_EQ(DeepCloneUtils::DeepCopy(hero), nullptr);
  EXPECT_THROW(DeepCloneUtils::DeepCopyByReflect(hero), NkBase::InvalidOperationError);
  // The two heroes own each other; without this the reference counts would never reach zero.
  hero->friends.clear();
}

TEST(DeepCloneUtils, AnObjectIsNeverCutDownToItsBase) {
  const auto sword = std::make_shared<Sword>();
  sword->damage = 7;
  sword->part = std::make_shared<Unlisted>();
  const auto copy =
      std::dynamic_pointer_cast<Sword>(DeepCloneUtils::DeepCopyByReflect<std::shared_ptr<Item>>(sword));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->damage, 7);
  // As a field the Unlisted part just stays null, whereas the next line passes it as the root and
  // gets an exception.
  EXPECT_EQ(copy->part, nullptr);
  EXPECT_THROW(DeepCloneUtils::DeepCopyByReflect(sword->part), NkBase::NotSupportedError);
  EXPECT_EQ(DeepCloneUtils::DeepCopy(sword), nullptr);
}

/// Without a default of its own: a Kit gives it one.
struct Sheath {
  explicit Sheath(int length) : size(length) {}
  int size;
  std::shared_ptr<Item> held;
};
BOOST_DESCRIBE_STRUCT(Sheath, (), (size, held))

struct Kit {
  std::pair<int, std::shared_ptr<Item>> pair = {1, nullptr};
  std::optional<std::shared_ptr<Item>> optional;
  std::shared_ptr<Item> array[2];
  // One null element tells a kept default apart from both an emptied vector and a partial copy of
  // two elements.
  std::vector<std::shared_ptr<Item>> vector = {nullptr};
  Sheath sheath{1};
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(Kit, (), (pair, optional, array, vector, sheath, count))

TEST(DeepCloneUtils, AFieldThatCannotBeCopiedWholeKeepsItsDefault) {
  const auto sword = std::make_shared<Sword>();
  const auto unlisted = std::make_shared<Unlisted>();
  Kit kit;
  kit.pair = {2, unlisted};
  kit.optional = unlisted;
  kit.array[0] = sword;
  kit.array[1] = unlisted;
  kit.vector = {sword, unlisted};
  kit.sheath.size = 2;
  kit.sheath.held = unlisted;
  kit.count = 3;

  // Fields of the root stand or fall one by one, but each falls as a whole: the Unlisted in
  // array[1] also costs array[0] its copyable sword, and sheath goes back to size 1 although 2
  // could be copied. count is unaffected.
  const Kit copy = DeepCloneUtils::DeepCopyByReflect(kit);
  EXPECT_EQ(copy.pair, (std::pair<int, std::shared_ptr<Item>>(1, nullptr)));
  EXPECT_EQ(copy.optional, std::nullopt);
  EXPECT_THAT(copy.array, ElementsAre(nullptr, nullptr));
  EXPECT_THAT(copy.vector, ElementsAre(nullptr));
  EXPECT_EQ(std::tie(copy.sheath.size, copy.sheath.held), std::tuple(1, nullptr));
  EXPECT_EQ(copy.count, 3);
}

}  // namespace
}  // namespace NkTest

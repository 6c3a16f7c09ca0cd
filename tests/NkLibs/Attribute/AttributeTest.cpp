/*
 * Checks numbers that carry a power-of-10,000 level, attributes that combine their factors into
 * one final value, and keyed lists of such attributes. Attributes are taken from a pool that the
 * fixture replaces before each test, and releasing one resets it for the next caller. A list looks
 * up a key, then perhaps its base type, then a default.
 */
#include <limits>

#include <gmock/gmock.h>

#include "NkLibs/Attribute/AttributeList.h"
#include "tests/support/AllocationCounter.h"

namespace NkLibs {
namespace {

using Big = CompressedFixedValue;
using Level = CompressedLevel;

TEST(CompressedFixedValue, PrintsItsUnit) {
  // Combat power rounds small numbers up (12.25 gives 13, -0.5 gives 0), while the numerals round
  // down. 2兆 times 4兆 adds the levels 3 + 3; level 6 prints without a unit sign, as the numeral 8
  // followed by the 6.
  const struct {
    Big value;
    const char *text, *combatPower, *numerals;
  } cases[] = {{Big(12.25), "12.25", "13", "12"},
               {Big(-0.5), "-0.5", "0", "-1"},
               {Big(12346), "1.235万", "1.23万", "1.23"},
               {Big(1.5, Level::亿), "1.5亿", "1.5亿", "1.5"},
               {Big(20000, Level::垓), "20000垓", "20000垓", "20000"},
               {Big(2, Level::兆) * Big(4, Level::兆), "86", "86", "8"}};
  for (const auto& [value, text, combatPower, numerals] : cases) {
    EXPECT_EQ(value.ToString(), text);
    EXPECT_EQ(value.ToCombatPowerString(), combatPower);
    EXPECT_EQ(value.GetNumeralsString(), numerals);
  }
}

TEST(CompressedFixedValue, ExpandsUpToLevelTwo) {
  EXPECT_EQ(Big(1.5, Level::万).AsInt(), 15000);
  EXPECT_EQ(Big(1.5, Level::亿).AsInt(), 150'000'000);
  // A level above 亿 is reported as -1, not as an exception.
  EXPECT_EQ(Big(1.5, Level::兆).AsInt(), -1);
  // 100亿 is 10^10, beyond the fix64 range that ends near 2^31.
  EXPECT_THROW(Big(100, Level::亿).AsFix64(), std::overflow_error);
}

TEST(CompressedFixedValue, ComparesLevelsFirst) {
  EXPECT_EQ(Big(1, Level::万).CompareTo(9999), 1);
  EXPECT_EQ(Big(-1, Level::万).CompareTo(-9999), -1);
  // A numeral below 1 must not win by its higher level: 0.5万 and 5000 are the same number.
  EXPECT_EQ(Big(0.5, Level::万).CompareTo(5000), 0);
  EXPECT_EQ(Big(3, Level::亿).GetHashCode(), 29);
}

TEST(CompressedFixedValue, ExtremeLevelsNeitherSpinNorWrap) {
  EXPECT_THROW(Big(1, Level{-1}), std::invalid_argument);
  EXPECT_THROW(Big(-1, 1, 1), std::invalid_argument);

  const Big huge(1, Level{std::numeric_limits<int>::max()});
  // Levelling the operands one step at a time would take about two billion steps here.
  EXPECT_EQ(huge + 1, huge);
  EXPECT_EQ(huge - huge, 0);
  // A product adds the levels, and this sum does not fit an int.
  EXPECT_THROW(huge * huge, std::overflow_error);
}

TEST(CompressedFixedValue, ArithmeticAllocatesNothing) {
  const NkTest::AllocationCounter allocations;
  const Big result = (Big(9, 25, 30000) + 7) * 12345 / Big(2, Level::万) - 1;
  EXPECT_EQ(allocations.Count(), 0U);
  EXPECT_EQ(result.GetCompressedLevel(), Level::亿);
}

class Attributes : public testing::Test {
 protected:
  /// A key's base type is its last digit, and its default ten times the key.
  struct List : AttributeList<int> {
    // Returns the stored attribute itself, so that a test can go on to change its factors.
    GameAttribute& Add(int key, fix64 value) { return *_dictAttributes.Add(key, Make(value)); }
    int GetBaseType(int key) const override { return key % 10; }
    AttrBaseValue GetDefault(int key) const override { return {.defaultValue = key * 10}; }
  };

  // A new pool for each test keeps released objects from turning up in another, which matters
  // where a test expects Alloc to return one particular object.
  Attributes() { NkAllocator::Init(std::make_shared<PoolDictionary>()); }

  static std::shared_ptr<GameAttribute> Make(fix64 value, bool cdr = false) {
    auto attribute = NkAllocator::Alloc<GameAttribute>();
    attribute->Init(value, cdr);
    return attribute;
  }
};

TEST_F(Attributes, AreWorkedOutOnlyWhenChangedOrZero) {
  const auto attribute = Make(10);
  EXPECT_TRUE(attribute->IsDefault());
  // Replaces the initial 10 without marking a change, so the old final value stays until
  // SetBaseValue forces 20 + 5.
  attribute->InitBaseValue(20);
  EXPECT_EQ(attribute->finalValue(), 10);
  attribute->SetBaseValue(5);
  EXPECT_EQ(attribute->finalValue(), 25);
  attribute->SetFinalValue(7);
  EXPECT_EQ(attribute->finalValue(), 7);
  // A final value of zero counts as not worked out, so the next read computes 25 again and drops
  // the 7.
  attribute->SetFinalValue(0);
  EXPECT_EQ(attribute->finalValue(), 25);
}

TEST_F(Attributes, RemoveUndoesMerge) {
  const auto attack = Make(100), buff = Make(7);
  buff->SetBaseValue(20);
  buff->SetIncreaseValue(0.5);
  buff->MultiplyMultiplyValue(2);
  attack->Merge(*buff);
  // (100 + 20) * (1 + 0.5) * 2 = 360. The buff's own initial 7 takes no part.
  EXPECT_EQ(attack->finalValue(), 360);
  attack->Remove(*buff);
  EXPECT_TRUE(attack->IsDefault());

  // A zero multiplier cannot be divided out and is skipped. The other factors are still taken off:
  // (100 - 20) * (1 - 0.5) = 40.
  buff->MultiplyMultiplyValue(0);
  attack->Remove(*buff);
  EXPECT_EQ(attack->finalValue(), 40);
}

TEST_F(Attributes, ACdrValueOnlyFollowsPositiveFactors) {
  const auto cooldown = Make(1, true), haste = Make(0.8);
  // Has no effect on a cdr value, which changes only by multiplying or dividing by another
  // attribute's final value. The 0 and the -2 below are ignored too.
  cooldown->SetBaseValue(5);
  cooldown->Merge(*Make(0));
  cooldown->Merge(*haste);
  EXPECT_EQ(cooldown->GetFinalValueAsFix64(), 0.8);
  cooldown->Remove(*Make(-2));
  cooldown->Remove(*haste);
  EXPECT_EQ(cooldown->finalValue(), 1);
}

TEST_F(Attributes, ClampToTheUpperLimitFirst) {
  // An upper limit of 0 means none, so 300 stays. With crossed limits the lower one wins because
  // it is applied last: 300 becomes 100, then 500.
  const struct {
    int value, min, max, clamped;
  } cases[] = {
      {300, 0, 250, 250}, {300, 0, 0, 300}, {-5, 0, 250, 0}, {300, 500, 100, 500}, {50, 500, 100, 500}};
  for (const auto& [value, min, max, clamped] : cases) {
    const auto attribute = Make(value);
    attribute->SetLimit(min, max);
    EXPECT_EQ(attribute->finalValue(), clamped) << value << " in " << min << ".." << max;
  }
}

TEST_F(Attributes, ACloneKeepsTheLimitsAndThePoolDropsThem) {
  const auto attribute = Make(100);
  attribute->SetLimit(0, 50);
  const auto clone = attribute->Clone();
  EXPECT_FALSE(*clone == *attribute);
  EXPECT_FALSE(clone->IsDefault());
  clone->SetBaseValue(1);
  // 100 + 1 is cut to the upper limit that came over from the source.
  EXPECT_EQ(clone->finalValue(), 50);

  NkAllocator::Release(attribute);
  EXPECT_EQ(attribute->finalValue(), 0);
  // The pool hands out the very object just released, and its value of 100 shows that the limit of
  // 50 is gone.
  EXPECT_EQ(Make(100), attribute);
  EXPECT_EQ(attribute->finalValue(), 100);
}

TEST_F(Attributes, AListFallsBackOnBaseTypesAndDefaults) {
  List list;
  list.Add(1, 5);
  EXPECT_TRUE(list.Has(21));
  EXPECT_EQ(list.GetValue(21, true), 5);
  EXPECT_EQ(list.GetValue(21, false), 210);
  // Neither 22 nor its base type 2 is present, so the default is that of the base type, 2 * 10,
  // and not 220.
  EXPECT_EQ(list.GetValue(22, true), 20);
}

TEST_F(Attributes, APoolLeavesAListThatIsNotPoolableAlone) {
  const auto list = NkAllocator::Alloc<List>();
  list->Add(1, 5);
  NkAllocator::Release(list);
  // The list was not emptied on release, so the next Alloc yields one that still holds key 1.
  EXPECT_TRUE(NkAllocator::Alloc<List>()->Has(1));
}

TEST_F(Attributes, AListMergesChangedAttributesInOrderAndOwnsItsClones) {
  List unit, gear;
  unit.Add(5, 100);
  for (const int key : {9, 5, 2}) gear.Add(key, 1).SetBaseValue(key);
  // Its factors were never changed, so the merge passes it over and key 3 does not appear in unit.
  gear.Add(3, 1);

  unit.Merge(gear);
  const auto& entries = unit.GetEnumerator();
  EXPECT_THAT(std::vector(entries.begin(), entries.end()),
              testing::ElementsAre(testing::Key(5), testing::Key(9), testing::Key(2)));
  EXPECT_EQ(unit.GetValue(5, false), 105);
  EXPECT_EQ(unit.GetValue(9, false), 10);

  unit.Remove(gear);
  EXPECT_EQ(unit.GetValue(9, false), 1);
  // unit merged a clone of key 9, so removing the factors there leaves gear's attribute at 1 + 9.
  EXPECT_EQ(gear.GetValue(9, false), 10);

  const auto first = entries.begin()->second;
  // Recovering the list also releases its attributes, which is why the next Alloc returns the one
  // that was stored under key 5.
  unit.OnPoolRecover();
  EXPECT_FALSE(unit.Has(5));
  EXPECT_EQ(NkAllocator::Alloc<GameAttribute>(), first);
}

}  // namespace
}  // namespace NkLibs

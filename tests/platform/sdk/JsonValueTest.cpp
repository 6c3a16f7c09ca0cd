/*
 * Checks how JsonValue reads objects with repeated or very many names, and how it limits the
 * length of a record. Each test parses a text and compares what comes out, or the message of the
 * error.
 */
#include <gmock/gmock.h>

#include "foundation/Errors.h"
#include "platform/sdk/JsonValue.h"
#include "sample/services/LocalServices.h"

namespace {

using Rv3::SDK::JsonValue;
using namespace testing;

TEST(JsonObject, KeepsTheLastOfEqualNamesInThePlaceOfTheFirst) {
  // In the second case "a" keeps its place before "b" but ends with the last value, 4. The same
  // holds inside nested objects and lists.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"z":1,"a":2})", R"({"z":1,"a":2})"},
      {R"({"a":1,"b":2,"a":3,"a":4})", R"({"a":4,"b":2})"},
      {R"({"x":{"a":1,"a":2},"y":[{"b":1,"c":2,"b":3}],"x":[5]})", R"({"x":[5],"y":[{"b":3,"c":2}]})"},
      {R"({"x":[1],"x":{"a":1,"b":2,"a":3}})", R"({"x":{"a":3,"b":2}})"}};
  for (const auto& [text, read] : cases) EXPECT_EQ(JsonValue::ParseObject(text).ToString(), read) << text;
}

TEST(JsonObject, ReadsManyNamesWithALongCommonStartInOrder) {
  const std::vector<JsonValue::Member> members =
      JsonValue::ParseObject(NkSample::LocalServices::LongNamedObject()).Members();
  ASSERT_THAT(members, SizeIs(9'000));
  EXPECT_THAT(members.front().first, EndsWith("k0"));
  EXPECT_THAT(members.back().first, EndsWith("k8999"));
}

TEST(JsonRecord, IsRefusedPastItsLengthWithoutBeingQuoted) {
  // The braces, quotes, name and colon take 8 characters, so the text is exactly `length` long.
  const auto record = [](std::size_t length) { return R"({"a":")" + std::string(length - 8, 'x') + R"("})"; };
  EXPECT_EQ(JsonValue::ParseRecord(record(JsonValue::MAX_RECORD_LENGTH))["a"].Text().size(),
            JsonValue::MAX_RECORD_LENGTH - 8);
  // One character too many is refused. The message is searched for "xx" because a single x may
  // occur in an ordinary word.
  EXPECT_THAT([&] { JsonValue::ParseRecord(record(JsonValue::MAX_RECORD_LENGTH + 1)); },
              ThrowsMessage<NkBase::FormatError>(Not(HasSubstr("xx"))));
}

}  // namespace

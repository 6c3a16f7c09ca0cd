/*
 * Feeds small dictionary texts in three formats to a localization component and checks which
 * strings arrive, which event is sent and what is logged. The helper's name picks the format:
 * JSON, XML, or tab-separated lines when it is empty. Every case goes through a component of its
 * own, and a step after the read lets the event reach the subscribers made at the start.
 */
#include "host/framework/DataLoadEvents.h"
#include "host/framework/EventComponent.h"
#include "host/framework/localization/LocalizationComponent.h"
#include "tests/support/GameTest.h"

namespace NkTest {
namespace {

using namespace NkHost;
using NkGame::GameModule;

using Dictionaries = GameTest;

TEST_F(Dictionaries, AreReadUpToTheirFirstFault) {
  const std::string json = "JsonLocalizationHelper", xml = "XmlLocalizationHelper";
  const std::string refused = "Can not add raw string with key '",
                    malformed = "Can not parse dictionary data";
  // Surrounds the entries with a Korean dictionary and with an element of another name, both of
  // which hold the key "b". If either were read, its value would show up in the result.
  const auto inEnglish = [](const std::string& entries) {
    return R"(<Dictionaries><Dictionary Language="Korean"><String Key="b" Value="둘"/></Dictionary>
              <Other Language="English"><String Key="b" Value="other"/></Other>
              <Dictionary Language="English">)" +
           entries + "</Dictionary></Dictionaries>";
  };
  // The third column joins the values of "a" and "b", with "-" for a key that is absent. "2" alone
  // therefore means that "a" exists with an empty value. A refused key keeps the entries before it
  // and stops the reading, so "1-" follows a repeated "a". JSON of the wrong shape adds nothing,
  // not even the good entry before the fault, whereas the tab-separated text keeps the lines
  // before a bad one.
  const struct {
    std::string helper, text, valuesOfAAndB, warning;
  } cases[] = {
      {json, R"([{"Key": "a", "Value": "1"}, {"Key": "b", "Value": "2"}])", "12", ""},
      {json, R"([{"Key": "a", "Value": "1"}, {"Key": "a"}, {"Key": "b", "Value": "2"}])", "1-",
       refused + "a'"},
      {json, R"([{"Value": "1"}])", "--", refused + "'"},
      {json, R"([{"Key": "a", "Value": "1"}, 2])", "--", malformed},
      {json, "{}", "--", malformed},
      {xml, inEnglish(R"(<String Key="a" Value="&lt;"/><Note Key="b" Value="2"/>)"), "<-", ""},
      {xml, inEnglish(R"(<String Key="a" Value="1"/><String Key="a" Value="2"/>)"), "1-", refused + "a'"},
      {xml, inEnglish(R"(<String Key="a"/><String Key="b" Value="2"/>)"), "2", ""},
      {xml, inEnglish(R"(<String Key="a" Value="1"/><String Value="2"/>)"), "1-", refused + "'"},
      {xml, inEnglish("<String"), "--", malformed},
      {xml, "<Strings/>", "--", malformed},
      {"", "a\t1\r\n\nb\t2", "12", ""},
      {"", "a\t1\nb", "1-", malformed}};

  StartGame();
  std::string outcome;
  GameModule::Event()->Subscribe<LoadDictionarySuccessEventArgs>(
      [&](const auto& event) { outcome += "read " + event.AssetName(); });
  GameModule::Event()->Subscribe<LoadDictionaryFailureEventArgs>(
      [&](const auto& event) { outcome += "failed " + event.AssetName(); });

  for (const auto& [helper, text, valuesOfAAndB, warning] : cases) {
    SCOPED_TRACE(text);
    // Strings left over from the previous case would make "a" a repeated key, so each case starts
    // with a new component.
    Object::Destroy(FrameworkComponent::Find<LocalizationComponent>());
    const auto localization = Add<LocalizationComponent>(helper);
    ClearLog();
    localization->ReadData(*Object::Create<TextAsset>("Menu", NkBase::Bytes(text.begin(), text.end())));
    Step();

    const LocalizationManager& strings = localization->Manager();
    EXPECT_EQ(strings.GetRawString("a").value_or("-") + strings.GetRawString("b").value_or("-"),
              valuesOfAAndB);
    // Taking the outcome out empties it for the next case. Comparing the whole text also catches a
    // second event, as the handlers append to it.
    EXPECT_EQ(std::exchange(outcome, {}), warning.empty() ? "read Menu" : "failed Menu");
    EXPECT_THAT(Logged(), testing::Conditional(warning.empty(), testing::IsEmpty(),
                                               testing::ElementsAre(testing::StartsWith(warning))));
  }
}

}  // namespace
}  // namespace NkTest

/*
 * Checks how a text key becomes words on screen and how a change of language reaches the labels
 * that are already there. A look-up reads the Locale table in the current language, which is kept
 * in the sa_l preference. FontManager switches language, font and localized labels together. The
 * last test runs over every supported language and key, so it also guards the content of the
 * tables and fonts.
 */
#include <gmock/gmock.h>

#include "app/localize/FontManager.h"
#include "app/localize/Locale.h"
#include "app/localize/LocaleHelper.h"
#include "app/startup/App.h"
#include "app/statics/DataBase.h"
#include "app/statics/Helper.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Korvel;
using namespace Korvel::Localize;
using namespace testing;
using Korvel::Core::App;
using Korvel::Statics::ExtensionMethod::Locale;

namespace {

class LocalizeTest : public EngineTest {
 protected:
  // The rows are added after the real tables are loaded. In SWAP the JSON yields a backslash and
  // an n, not a line break; turning them into one is left to the look-up. The two languages order
  // the arguments differently, which shows that they are placed by number.
  LocalizeTest() {
    Statics::LoadTables();
    Statics::Parser().ParseStatic("Locale", R"([{"key": ""},
      {"key": "SWAP", "en": "{1} of {0}\\nleft", "ko": "{0} 중 {1}"},
      {"key": "HELLO", "en": "Hello", "ko": "안녕"}])");
  }
};

// Every fault falls back to something readable. An unknown stored language reads as English, too
// few arguments leave the placeholders standing, and an unknown key or a language without text
// gives back the key, untouched.
TEST_F(LocalizeTest, ALookUpAlwaysGivesSomethingToShow) {
  Prefs::SetInt("sa_l", 99);
  EXPECT_EQ(Locale("SWAP", 5, "two"), "two of 5\nleft");
  EXPECT_EQ(Locale("SWAP", 5), "{1} of {0}\nleft");
  EXPECT_EQ(Locale("NO\\nROW"), "NO\\nROW");
  for (const ELanguage withoutText : {ELanguage{30}, ELanguage::Thai}) {
    App::SetLanguage(withoutText);
    EXPECT_EQ(Locale("HELLO"), "HELLO");
  }
}

TEST_F(LocalizeTest, AChangeOfLanguageReachesTheFontAndTheWordsOfEveryLiveLabel) {
  const std::string label = "from: Prefabs/UI/Kit/Label\n";
  Text& caption = *Spawn(label + "LocalizedText: {key: HELLO}").Get<Text>();
  Text& counter = *Spawn(label + "Text: {style: {outline: 0.01}}").Get<Text>();
  Object& doomed = Spawn(label + "LocalizedText: {key: HELLO}");
  // The first call is the one that a change of language repeats: the counter shows Hello for now,
  // but turns into "1 중 2" once Korean is chosen.
  LocaleHelper::Localize(&counter, "SWAP", 1, 2);
  LocaleHelper::Localize(&counter, "HELLO");
  RunFrames();
  EXPECT_EQ(caption.GetText(), "Hello");
  EXPECT_EQ(counter.GetText(), "Hello");
  // A destroyed label must drop out before the change, or the change would reach an object that is
  // gone.
  doomed.Destroy();
  RunFrames();

  FontManager::Instance().ChangeLanguage(ELanguage::Korean);
  const auto korean = Resources::Load<FontData>("Fonts/FontData_Korean")->FontAsset();
  EXPECT_EQ(Prefs::GetInt("sa_l"), 23);
  EXPECT_EQ(caption.GetText(), "안녕");
  EXPECT_EQ(caption.GetFont(), korean);
  EXPECT_EQ(counter.GetText(), "1 중 2");
  // The font is replaced while the label's own outline has to survive.
  EXPECT_EQ(counter.Style()->outline, 0.01f);

  // This label has no key and is made after the change, so it must pick up the current font by
  // itself.
  Text& latecomer = *Spawn(label).Get<Text>();
  RunFrames();
  EXPECT_EQ(latecomer.GetFont(), korean);
}

// Both ways in are covered, a stored 30 and a request for 30. Each reports an error, and the
// preference ends at 10, the number of English, so the next start does not meet the bad value
// again.
TEST_F(LocalizeTest, ALanguageWithoutFontDataBecomesEnglishAndCannotBeChosen) {
  Prefs::SetInt("sa_l", 30);
  const Text& caption = *Spawn("Text: {}\nLocalizedText: {key: HELLO}").Get<Text>();
  FontManager::Instance().ChangeLanguage(ELanguage{30});
  EXPECT_EQ(caption.GetText(), "Hello");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FontManager] "), StartsWith("[FontManager.ChangeLanguage] ")));
  EXPECT_EQ(Prefs::GetInt("sa_l"), 10);
}

TEST_F(LocalizeTest, ACaptionWithAnUnknownKeyIsAContentFault) {
  Spawn("Text: {}\nLocalizedText: {key: HELO}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no locale key 'HELO'")));
}

// The count of 14 is fixed, so adding or removing a language means changing it here. Each language
// also needs a LANGUAGE_ key for its own name.
TEST_F(LocalizeTest, EveryLanguageCanBeChosenAndItsFontHasAllItsLetters) {
  const auto& languages = FontManagerSettings::Instance()->SupportedLanguageInfos();
  EXPECT_EQ(languages.size(), 14u);
  Text& text = *Spawn("from: Prefabs/UI/Kit/Label").Get<Text>();
  RunFrames();
  for (const auto& [language, code] : languages) {
    FontManager::Instance().ChangeLanguage(language);
    EXPECT_THAT(Statics::DataBase::GetKeys<Statics::Locale>(), Contains("LANGUAGE_" + code));
    for (const std::string& key : Statics::DataBase::GetKeys<Statics::Locale>()) {
      text.SetText(Locale(key));
      // Asking for the block lays the text out in the current font, which is when a missing letter
      // shows.
      EXPECT_FALSE(text.Block().hasMissingGlyphs) << code << ": " << key;
    }
  }
}

}  // namespace

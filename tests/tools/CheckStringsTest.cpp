/*
 * Checks the rules for translated texts, each on a few small string files written for the test. A
 * test writes an English file and some translations, runs one rule by name through Problems or
 * RuleProblems, and matches the report. Most reports are held against a list of pieces that must
 * appear and, under Not, pieces that must not, so a rule that complains too much fails as well as
 * one that misses something. The folder names stand for the languages, such as "ge" for German and
 * "jp" for Japanese.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class StringRules : public ContentProject {
protected:
    // Shorthand for the rule on keys, placeholders and word forms. The tests of other rules, such
    // as "names" or "breaks", call RuleProblems themselves.
    std::string Problems() { return RuleProblems("strings"); }
};

TEST_F(StringRules, EveryLanguageHasEveryEnglishKeyWithItsPlaceholders) {
    // French drops the {0} of quest.a, lacks quest.b and adds d, one fault of each sort. Russian
    // is complete but keeps its keys in line.json instead of quests/line.json, which must not
    // matter, since keys are compared by language and not by file.
    Write("content/strings/en/quests/line.json", R"({"quest.a": "Cut {0} wood", "quest.b": "Rest", "c": "C"})");
    Write("content/strings/fr/quests/line.json", R"({"quest.a": "Coupez du bois", "c": "C", "d": "D"})");
    Write("content/strings/ru/line.json", R"({"quest.a": "Нарубите дров: {0}", "quest.b": "Отдых", "c": "C"})");

    const std::string report = Problems();
    EXPECT_THAT(report, AllOf(HasSubstr("content/strings/fr/quests/line.json: quest.b: has no translation"),
                              HasSubstr("content/strings/fr/quests/line.json: quest.a: has other placeholders"),
                              HasSubstr("content/strings/fr/quests/line.json: d: has no English text"),
                              Not(HasSubstr("ru/")), Not(HasSubstr("content/strings/en"))));
}

TEST_F(StringRules, CompleteLanguagesPass) {
    Write("content/strings/en/a.json", R"({"yes": "Yes {0}"})");
    // The file name differs from the English one on purpose; the key and its {0} are what have to
    // agree.
    Write("content/strings/ge/b.json", R"({"yes": "Ja {0}"})");
    EXPECT_EQ(Problems(), "");
}

TEST_F(StringRules, ACountedTextHasEveryFormOfItsLanguageAndNoOther) {
    // English needs two forms, but the number depends on the language. Polish lacks "many" here,
    // Japanese has a "one" that it does not use, and Ukrainian has all four but forgets {0} in
    // "few". Russian has all four in order and must stay out of the report.
    Write("content/strings/en/a.json", R"({"days.one": "{0} day", "days.other": "{0} days"})");
    Write("content/strings/pl/a.json", R"({"days.one": "{0} dzień", "days.few": "{0} dni", "days.other": "{0} dnia"})");
    Write("content/strings/jp/a.json", R"({"days.one": "{0}日", "days.other": "{0}日"})");
    Write("content/strings/uk/a.json",
          R"({"days.one": "{0} день", "days.few": "дні", "days.many": "{0} днів", "days.other": "{0} дня"})");
    Write("content/strings/ru/a.json",
          R"({"days.one": "{0} день", "days.few": "{0} дня", "days.many": "{0} дней", "days.other": "{0} дня"})");

    const std::string report = Problems();
    // Forms such as days.few have no English counterpart, so the last two conditions make sure
    // that they are not mistaken for stray or missing keys.
    EXPECT_THAT(report, AllOf(HasSubstr("content/strings/pl/a.json: days.many: has no text for this form of the count"),
                              HasSubstr("jp/a.json: days.one: is a form of the count that this language does not have"),
                              HasSubstr("uk/a.json: days.few: has other placeholders than the English text"),
                              Not(HasSubstr("ru/")), Not(HasSubstr("en/")), Not(HasSubstr("has no English text")),
                              Not(HasSubstr("has no translation"))));
}

TEST_F(StringRules, ANameInACaseBelongsToAnEnglishNameAndEveryNameOfItsKindHasThatCase) {
    // A key ending in ".genitive" holds a name in that case, and "hint.case" tells which case the
    // hint wants. As npc.a has a genitive, npc.b needs one too, while "hint" is of another kind
    // and does not. x.genitive has no English "x" to belong to, and "genitiv" is misspelt so that
    // it names no case.
    Write("content/strings/en/a.json", R"({"hint": "Needs", "npc.a": "A", "npc.b": "B", "tool": "Tool"})");
    Write("content/strings/pl/a.json", R"({"hint": "Brakuje", "hint.case": "genitive", "npc.a": "A",
                                           "npc.a.genitive": "a", "npc.b": "B", "x.genitive": "x",
                                           "tool": "Narzędzie", "tool.genitive": "narzędzia"})");
    Write("content/strings/ru/a.json", R"({"hint": "Нужен", "hint.case": "genitiv", "npc.a": "А", "npc.b": "Б"})");

    const std::string report = Problems();
    EXPECT_THAT(report,
                AllOf(HasSubstr("pl/a.json: npc.b.genitive: has no text, which the other names of its kind"),
                      HasSubstr("pl/a.json: x.genitive: belongs to no English text"),
                      HasSubstr("ru/a.json: hint.case: names no case: genitiv"), Not(HasSubstr("npc.a.genitive")),
                      Not(HasSubstr("hint.genitive")), Not(HasSubstr("has no English text"))));
}

TEST_F(StringRules, ATextLeftInEnglishIsFoundUnlessItIsMeantToBe) {
    // "DAY {0}" differs from the English by capitals alone and still counts as untranslated. The
    // Japanese "save" is partly translated but keeps the word "Save". "Varada" may stay the same
    // in German, and "{0}/{1}" has no words to translate. The German "save" shares just its tags
    // and placeholder with the English.
    Write("content/strings/en/a.json",
          R"({"day": "Day {0}", "city.varada": "Varada", "count": "{0}/{1}", "save": "Save <b>{0}</b>"})");
    Write("content/strings/jp/a.json",
          R"({"day": "DAY {0}", "city.varada": "ヴァラダ", "count": "{0}/{1}", "save": "Save {0}を"})");
    Write("content/strings/ge/a.json",
          R"({"day": "Tag {0}", "city.varada": "Varada", "count": "{0}/{1}", "save": "<b>{0}</b> retten"})");

    const std::string report = RuleProblems("untranslated");
    EXPECT_THAT(report, AllOf(HasSubstr("jp/a.json: day: is the English text \"Day {0}\""),
                              HasSubstr("jp/a.json: save: has the English word \"Save\""), Not(HasSubstr("count")),
                              Not(HasSubstr("ge/")), Not(HasSubstr("varada"))));
}

TEST_F(StringRules, TwoThingsThatEnglishTellsApartAreNamedApartEverywhere) {
    // English separates a store from a trading post and a spade from a shovel, so other languages
    // must too. The two lodge texts differ only in a capital and the shape of the apostrophe,
    // which makes them one name.
    Write("content/strings/en/shop.json", R"({"shop.title": "Trading Store", "hud.shop": "Shop", "take": "Take"})");
    Write("content/strings/en/trading.json", R"({"trader.title": "Trading post", "get": "Get"})");
    Write("content/strings/en/collectables.json", R"({"spade": "Spade", "hut": "Hunters' lodge"})");
    Write("content/strings/en/framework.json", R"({"shovel": "Shovel", "showcase.title": "Hunters’ Lodge"})");
    // The same thing may keep one name; texts that name nothing may share one.
    Write("content/strings/ge/shop.json", R"({"shop.title": "Handelsposten", "hud.shop": "Laden", "take": "Holen"})");
    Write("content/strings/ge/trading.json", R"({"trader.title": "Handelsposten!", "get": "Holen"})");
    Write("content/strings/ge/collectables.json", R"({"spade": "Spaten", "hut": "Jägerhütte"})");
    Write("content/strings/ge/framework.json", R"({"shovel": "SPATEN", "showcase.title": "Jägerhütte"})");

    const std::string report = RuleProblems("names");
    // Capitals and closing signs do not hide a clash: "Handelsposten!" equals "Handelsposten" and
    // "Spaten" equals "SPATEN". The pairs also lie in different files, so names are compared
    // across the whole language.
    EXPECT_THAT(report, AllOf(HasSubstr("ge/trading.json: trader.title: is named \"Handelsposten!\" as shop.title is"),
                              HasSubstr("ge/collectables.json: spade: is named \"Spaten\" as shovel is")));
    // "Holen" serves both "take" and "get" in German without a complaint, since neither is the
    // name of a thing.
    EXPECT_THAT(report,
                AllOf(Not(HasSubstr("hut")), Not(HasSubstr("showcase")), Not(HasSubstr("get")), Not(HasSubstr("en/"))));
}

TEST_F(StringRules, ANumberKeepsToTheWordBesideItAndAShortLastWordToTheOneBefore) {
    // These texts have ordinary spaces, so "level {0}" and "Box 2" are reported in English too;
    // this rule is not limited to translations.
    Write("content/strings/en/a.json", R"({"up": "Raise the fire to level {0}", "cut": "Cut {0} logs",
                                           "box": "Box 2", "count": "{0}/{1}", "at": "Level: {0}",
                                           "now": "Finish now", "go": "Go on", "ok": "OK !",
                                           "lvl": "Lvl {0}"})");
    Write("content/strings/pt/a.json",
          "{\"up\": \"Aumente o fogo ao n\u00edvel {0}\", \"cut\": \"Corte {0}\u00a0toras\", \"box\": \"Caixa\u00a02\","
          " \"count\": \"{0}/{1}\", \"at\": \"N\u00edvel : {0}\", \"now\": \"Concluir j\u00e1\","
          " \"go\": \"Vai\u00a0lá\", \"ok\": \"OK !\", \"lvl\": \"Nv. {0}\"}");

    const std::string report = RuleProblems("breaks");
    // "Concluir já" would leave a short word alone on the next line, and so would "Go on". "OK !"
    // ends in a sign rather than a word and "{0}/{1}" has no space, so neither may be reported.
    EXPECT_THAT(report, AllOf(HasSubstr("content/strings/pt/a.json: up: breaks a number from its word"),
                              HasSubstr("content/strings/pt/a.json: cut: breaks a number from its word"),
                              HasSubstr("content/strings/en/a.json: up: breaks"),
                              HasSubstr("content/strings/en/a.json: box: breaks"), Not(HasSubstr("pt/a.json: box")),
                              HasSubstr("content/strings/pt/a.json: now: leaves its last word alone"),
                              HasSubstr("content/strings/en/a.json: go: leaves its last word alone"),
                              Not(HasSubstr("pt/a.json: go")), Not(HasSubstr(": ok:")), Not(HasSubstr("count")),
                              HasSubstr("en/a.json: at: breaks"), Not(HasSubstr("pt/a.json: at:"))));
}

TEST_F(StringRules, WhatEnglishLabelsAlikeOnTwoScreensIsLabelledAlikeEverywhere) {
    // This is the reverse of the "names" rule: two keys with the same English text have to share a
    // text in the translation too.
    Write("content/strings/en/a.json",
          R"({"upgrade_details.radius": "Warm zone", "upgrade.result.bonfire.zone": "Warm zone",
                                           "complete": "Claim", "claim": "Claim", "take": "Take", "get": "Take"})");
    // French breaks both pairs: "Zone chaude" against "Chaleur", and "Récupérer" against
    // "Prendre". Here the literal is raw, so the escapes reach the file as written and the JSON
    // parser resolves them.
    Write("content/strings/fr/a.json",
          R"({"upgrade_details.radius": "Zone chaude", "upgrade.result.bonfire.zone": "Chaleur",
                                           "complete": "R\u00e9cup\u00e9rer", "claim": "Prendre", "take": "Prendre",
                                           "get": "Obtenir"})");
    // "Zona calda" and "zona calda" differ by a capital alone, which is allowed.
    Write("content/strings/it/a.json",
          R"({"upgrade_details.radius": "Zona calda", "upgrade.result.bonfire.zone": "zona calda",
                                           "complete": "Ritira", "claim": "Ritira", "take": "Prendi", "get": "Ottieni"})");

    const std::string report = RuleProblems("labels");
    // "take" and "get" are both "Take" in English and differ in French and Italian, yet must not
    // be reported: the same English word is not enough to bind each pair of keys.
    EXPECT_THAT(report, AllOf(HasSubstr("fr/a.json: upgrade_details.radius: is labelled \"Zone chaude\""),
                              HasSubstr("fr/a.json: complete: is labelled"), Not(HasSubstr("it/a.json")),
                              Not(HasSubstr(": get:")), Not(HasSubstr(": take:"))));
}

TEST_F(StringRules, FrenchSetsANoBreakSpaceBeforeItsHighSignsAndInsideItsGuillemets) {
    Write("content/strings/en/a.json", R"({"done": "Done!", "buy": "Buy?", "id": "ID: {0}", "said": "\"Hi\", she said",
                                           "time": "{0}:{1}", "ask": "Ready?", "kept": "Kept; gone", "wow": "Wow!"})");
    Write("content/strings/fr/a.json",
          "{\"done\": \"Qu\u00eate accomplie !\", \"buy\": \"Acheter\u00a0?\", \"id\": \"ID : {0}\","
          " \"said\": \"\u00ab Salut\u00a0\u00bb, dit-elle\", \"time\": \"{0}:{1}\","
          " \"ask\": \"Pr\u00eat\u202f?\", \"kept\": \"Gard\u00e9\u00a0; parti\", \"wow\": \"Oh!\"}");
    // "Compri ?" has the very space that French is reported for, but Italian is not held to this
    // rule.
    Write("content/strings/it/a.json", R"({"done": "Fatto!", "buy": "Compri ?"})");

    const std::string report = RuleProblems("breaks");
    EXPECT_THAT(report, AllOf(HasSubstr("fr/a.json: done: has a space that may break at"),
                              HasSubstr("fr/a.json: id: has a space that may break"),
                              HasSubstr("fr/a.json: said: has a space that may break"),
                              HasSubstr("fr/a.json: wow: has no space"), Not(HasSubstr(": buy:")),
                              Not(HasSubstr("fr/a.json: time:")), Not(HasSubstr(": ask:")), Not(HasSubstr(": kept:")),
                              Not(HasSubstr("it/a.json"))));
}

TEST_F(StringRules, TheGameSpeaksToTheFrenchPlayerAsVousAndOnlySettlersSayTu) {
    Write("content/strings/en/a.json", R"({"settings.restored": "Restored", "save": "Lost", "talk.smith-1": "Hi",
                                           "hint": "Try", "tools": "Tools"})");
    // "t’as" must be split at the curly apostrophe for its "t" to be found, so "save" is reported
    // twice. "toiture" begins with "toi" but is another word, so matching goes by whole words.
    // "Ton père" is spoken by a settler, which the key's "talk." start tells.
    Write("content/strings/fr/a.json", R"({"settings.restored": "Tes achats sont restaurés.",
                                           "save": "Ta partie est perdue, t’as vu", "talk.smith-1": "Ton père !",
                                           "hint": "Vos outils", "tools": "Outils de toiture"})");

    const std::string report = RuleProblems("address");
    EXPECT_THAT(report, AllOf(HasSubstr("fr/a.json: settings.restored: speaks to the player as \"tu\" (\"Tes\")"),
                              HasSubstr("fr/a.json: save: speaks to the player as \"tu\" (\"Ta\")"),
                              HasSubstr("fr/a.json: save: speaks to the player as \"tu\" (\"t\")"),
                              Not(HasSubstr("talk.")), Not(HasSubstr("hint")), Not(HasSubstr("tools"))));
}

TEST_F(StringRules, ThePortuguesePlayerIsVoceAndTheGermanDuAndOnlySettlersSayOtherwise) {
    Write("content/strings/en/a.json", R"({"settings.restored": "Restored", "retry": "Retry", "talk.mayor-1": "Hi",
                                           "copied": "Copied", "shop": "Shop", "hint": "Hint"})");
    // "Seu" and "você" are the accepted forms in Portuguese, so "copied" and "shop" pass while
    // "tuas" and "contigo" do not.
    Write("content/strings/pt/a.json", R"({"settings.restored": "As tuas compras foram restauradas.",
                                           "retry": "Não deu. Tenta contigo", "talk.mayor-1": "O teu pai!",
                                           "copied": "Seu ID foi copiado.", "shop": "Tudo para você", "hint": "Dica"})");
    // In German the capital tells the polite "Sie" from "sie" for she or they, but at the start of
    // a sentence it tells nothing. So "Versuchen Sie" is reported, while "Sie steht oben. Ihre
    // Adresse" and "Sie? Ja." are let through, as is the small "sie" in "hint".
    Write("content/strings/ge/a.json", R"({"settings.restored": "Wir haben Ihre Käufe zurück.",
                                           "retry": "Versuchen Sie es noch einmal.", "talk.mayor-1": "Ihr Vater!",
                                           "copied": "Sie steht oben. Ihre Adresse ist kopiert: x", "shop": "Sie? Ja.",
                                           "hint": "Frag sie"})");

    const std::string report = RuleProblems("address");
    EXPECT_THAT(report,
                AllOf(HasSubstr("pt/a.json: settings.restored: speaks to the player as \"tu\" (\"tuas\")"),
                      HasSubstr("pt/a.json: retry: speaks to the player as \"tu\" (\"contigo\")"),
                      HasSubstr("ge/a.json: settings.restored: speaks to the player as \"Sie\" (\"Ihre\")"),
                      HasSubstr("ge/a.json: retry: speaks to the player as \"Sie\" (\"Sie\")"), Not(HasSubstr("talk.")),
                      Not(HasSubstr("copied")), Not(HasSubstr("shop")), Not(HasSubstr("hint"))));
}

TEST_F(StringRules, AQuestAndTheArchaeologistAreCalledByOneWordInGermanAndPortuguese) {
    Write("content/strings/en/a.json",
          R"({"done": "Quest complete!", "waits": "A task awaits", "talk.smith": "A task for you",
            "tent": "Open them at the archaeologist's tent"})");
    // The unwanted word is found in several shapes: the singular "Auftrag", the plural "Aufträge"
    // with its changed vowel, and the archaeologist inside the compound "Archäologenzelt".
    Write("content/strings/ge/a.json", R"({"done": "Aufgabe erfüllt!", "waits": "Ein Auftrag wartet",
                                           "talk.smith": "Zwei Aufträge für dich",
                                           "tent": "Öffne sie im Archäologenzelt"})");
    Write("content/strings/pt/a.json", R"({"done": "Missão cumprida!", "waits": "Uma tarefa espera",
                                           "talk.smith": "Uma missão", "tent": "Leve-os à tenda do arqueólogo"})");

    const std::string report = RuleProblems("terms");
    // Words are reported in small letters whatever the text has. Unlike the "address" rule, this
    // one covers what settlers say as well, so the German talk.smith is reported; the Portuguese
    // one already says "missão" and passes.
    EXPECT_THAT(report, AllOf(HasSubstr("ge/a.json: waits: calls a quest \"auftrag\" where the game says \"Aufgabe\""),
                              HasSubstr("ge/a.json: talk.smith: calls a quest \"aufträge\""),
                              HasSubstr("pt/a.json: waits: calls a quest \"tarefa\" where the game says \"missão\""),
                              HasSubstr("ge/a.json: tent: calls the archaeologist \"archäologenzelt\""),
                              HasSubstr("pt/a.json: tent: calls the archaeologist \"arqueólogo\""),
                              Not(HasSubstr("done")), Not(HasSubstr("pt/a.json: talk."))));
}

}  // namespace
}  // namespace Tools

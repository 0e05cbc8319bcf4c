/*
 * Registers two rules about the words on screen. One checks the text components of the templates
 * against the English table and a smallest font size; the other lays out the entries of each
 * language's table and reports the characters that no font has. Both add problems to the Check and
 * carry on, so one run can list many.
 */
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"
#include "content/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/TextLayout.h"
#include "ui/widgets/TextLocalizationBehaviour.h"

namespace Tools {
namespace {

using namespace Engine;

void CheckTexts(Check& check) {
    const StringTables::Table& english = check.Load<StringTables>().English();
    check.Load<Templates>().ForEach<Text>([&](const std::string& file, const Text& text) {
        const auto add = [&](const std::string& message) { check.Add(file, text.Owner().Path(), message); };
        // An empty key passes here, whereas the TextLocalizationBehaviour check below looks it up
        // like any other.
        if (!text.Key().empty() && !english.contains(text.Key()))
            add(fmt::format("there is no text \"{}\"", text.Key()));
        if (text.FontSize() < Text::SmallestSize) add(fmt::format("text must be at least {} high", Text::SmallestSize));
    });
    check.Load<Templates>().ForEach<Borea::TextLocalizationBehaviour>(
        [&](const std::string& file, const Borea::TextLocalizationBehaviour& text) {
            if (!english.contains(text.Key())) {
                check.Add(file, text.Owner().Path(), fmt::format("there is no text \"{}\"", text.Key()));
            }
        });
}

void CheckGlyphs(Check& check) {
    FontLibrary fonts;
    LineBreaker breaker;
    for (const auto& [language, table] : check.Load<StringTables>().Languages()) {
        // The layouts share this breaker, so it is switched before the first text of the language
        // is laid out.
        breaker.UseLanguage(language);
        for (const auto& [key, entry] : table) {
            const TextLayout layout{entry.Text, {}, fonts, breaker};
            for (const char32_t character : layout.Missing()) {
                // The cast has the code point written as a number, in at least four hex digits:
                // 233 gives U+00E9.
                check.Add(entry.File, key, fmt::format("no font has U+{:04X}", static_cast<unsigned>(character)));
            }
        }
    }
}

const Registered<Rule> texts{{.Name = "texts", .Run = CheckTexts}};
const Registered<Rule> glyphs{{.Name = "glyphs", .Run = CheckGlyphs}};

}  // namespace
}  // namespace Tools

#include <algorithm>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"

namespace Tools {
namespace {

/// A thing of the game that a language calls by one word, and the words of that language it could also be called by,
/// each in the forms it takes in a sentence.
struct Term {
    std::string_view Language;
    std::string_view Thing;
    std::string_view Word;
    std::vector<std::string_view> Others;
};

/// A quest that the card names, that an expedition's map says is waiting and whose end "Aufgabe erfüllt!" or "Missão
/// cumprida!" tells, is one thing: read under two words it reads as two. So is the archaeologist of Varada, a woman,
/// wherever her tent is spoken of.
const Term Terms[] = {
    {"ge", "a quest", "Aufgabe", {"auftrag", "aufträge", "auftrags", "aufträgen"}},
    {"pt", "a quest", "missão", {"tarefa", "tarefas"}},
    {"ge", "the archaeologist", "Archäologin", {"archäologe", "archäologen", "archäologenzelt"}},
    {"pt", "the archaeologist", "arqueóloga", {"arqueólogo"}},
};

/// Each language calls each thing of the game by one word wherever the game speaks of it, settlers included.
void CheckTerms(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const Term& term : Terms) {
        const StringTables::Table* table = strings.In(term.Language);
        if (!table) continue;
        for (const auto& [key, entry] : *table) {
            for (const Word& each : WordsOf(entry.Text)) {
                const std::string word = Base::ToLowerAscii(each.Text);
                if (std::ranges::find(term.Others, word) == term.Others.end()) continue;
                check.Add(entry.File, key,
                          Base::Format("calls {0} \"{1}\" where the game says \"{2}\"", term.Thing, word, term.Word));
            }
        }
    }
}

const Registered<Rule> rule{{.Name = "terms", .Run = CheckTerms}};

}  // namespace
}  // namespace Tools

/*
 * Moves fields between the available and the chosen list of a `Pick` and tells whether the choice
 * may be confirmed. Both lists belong to the caller and are changed in place through a reference,
 * so the `Pick` must outlive this object. `choose` keeps to the limit on chosen fields, while
 * `refusal` tests that limit again, counts the marks and holds the counts against a table of
 * rules.
 */
#include "forms/setup/field_choice.h"

namespace forms {
namespace {

struct MarkCount {
    int first = 0;
    int second = 0;
    int third = 0;
    int summaries = 0;
};

// `isBroken` is a plain function pointer, so the rules cannot capture anything and judge by the
// counts alone.
struct MarkRule {
    bool (*isBroken)(const MarkCount&);
    const char* title;
    const char* text;
};

/// The first that is broken speaks.
constexpr MarkRule markRules[]{
    {[](const MarkCount& n) { return n.first > 1; }, "Mnoho prvních skupin (GRP 1)",
     "Nemůžete mít víc než jednu první skupinu (GRP 1)."},
    {[](const MarkCount& n) { return n.second > 1; }, "Mnoho druhých skupin (GRP 2)",
     "Nemůžete mít víc než jednu druhou skupinu (GRP 2)."},
    {[](const MarkCount& n) { return n.third > 1; }, "Mnoho třetích skupin (GRP 3)",
     "Nemůžete mít víc než jednu třetí skupinu (GRP 3)."},
    {[](const MarkCount& n) { return !n.first && n.second && !n.third; }, "Chybí první skupina (GRP 1)",
     "Nemůžete mít vybranou druhou skupinu (GRP 2), když nebyla vybrána skupina první (GRP 1)."},
    {[](const MarkCount& n) { return !n.first && !n.second && n.third; }, "Chybí první (GRP 1) a druhá skupina (GRP 2)",
     "Nemůžete mít vybranou třetí skupinu (GRP 3), když nebyla vybrána skupina první (GRP 1) a druhá (GRP 2)."},
    {[](const MarkCount& n) { return !n.first && n.second && n.third; }, "Chybí první skupina (GRP 1)",
     "Nemůžete mít vybranou druhou (GRP 2) a třetí skupinu (GRP 3), když nebyla vybrána skupina první (GRP 1)."},
    {[](const MarkCount& n) { return n.first && !n.second && n.third; }, "Chybí druhá skupina (GRP 2)",
     "Nemůžete mít vybranou první (GRP 1) a třetí skupinu (GRP 3), když nebyla vybrána skupina druhá (GRP 2)."},
    {[](const MarkCount& n) { return n.first && !n.summaries; }, "Chybí shrnující položka",
     "Musíte vybrat minimálně jednu shrnující položku pro skupiny."},
    {[](const MarkCount& n) { return !n.first && n.summaries; }, "Chybí skupina",
     "K shrnující položce musí být vybrána minimálně jedna skupina."},
};

MarkCount countMarks(const sestavy::FieldSet& fields) {
    MarkCount count;
    for (const sestavy::SetEntry& entry : fields) {
        switch (entry.mark) {
        case sestavy::Mark::None: break;
        case sestavy::Mark::Group1: ++count.first; break;
        case sestavy::Mark::Group2: ++count.second; break;
        case sestavy::Mark::Group3: ++count.third; break;
        // Every mark that is neither None nor a group counts as a summary, so a new `Mark` value
        // would land here too.
        default: ++count.summaries;
        }
    }
    return count;
}

} // namespace

bool FieldChoice::choose(const sestavy::DictionaryField& field) {
    if (pick_.chosen.size() >= pick_.nPick_max) {
        return false;
    }
    pick_.chosen.push_back({field});
    // Done after the copy into `chosen`, and compared with that copy, because `field` may refer to
    // an element of `available`, which the erasing shifts.
    std::erase(pick_.available, pick_.chosen.back().field);
    return true;
}

void FieldChoice::remove(int row) {
    const auto entry = pick_.chosen.begin() + row;
    // The field has to be copied out before `erase` invalidates `entry`.
    pick_.available.push_back(entry->field);
    pick_.chosen.erase(entry);
}

void FieldChoice::move(int from, int to) {
    const sestavy::SetEntry entry = *(pick_.chosen.begin() + from);
    pick_.chosen.erase(pick_.chosen.begin() + from);
    // `to` is a position in the list after the removal: in A B C D, `move(0, 2)` first leaves B C
    // D and then gives B C A D.
    pick_.chosen.insert(pick_.chosen.begin() + to, entry);
}

std::optional<platform::Message> FieldChoice::refusal() const {
    if (pick_.chosen.size() > pick_.nPick_max) {
        return platform::Message{QString("Mnoho třídicích položek!  Maximální počet je %1 .").arg(pick_.nPick_max),
                                 platform::Icon::Exclamation};
    }
    const MarkCount count = countMarks(pick_.chosen);
    // Several rules can be broken at once, so their order matters: one Group2 and one Sum break
    // both the fourth and the last rule, and the user reads about the missing first group.
    for (const MarkRule& rule : markRules) {
        if (rule.isBroken(count)) {
            return platform::Message{rule.text, platform::Icon::Exclamation, rule.title};
        }
    }
    return std::nullopt;
}

} // namespace forms

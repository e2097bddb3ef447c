/*
 * Supplies the help of the three windows in which the conditions of a filter are put together.
 * Each public function builds a new `Help` from pairs of a heading and its explanation. The help
 * on editing a condition also has a tab for each type of field, and the tabs for text, numbers and
 * dates share the operators that compare by order.
 */
#include "forms/conditions/condition_help.h"

namespace forms {
namespace {

// Appends the parts in the order given and drops no duplicates, so this order is the one the
// reader sees.
HelpText joined(std::initializer_list<HelpText> texts) {
    HelpText all;
    for (const HelpText& text : texts) {
        all.insert(all.end(), text.begin(), text.end());
    }
    return all;
}

/// The operators that every ordered type has. The examples are written as that type's values are.
HelpText orderOperators(const QString& between, const QString& from, const QString& to, const QString& list) {
    // The heading of the range operator is passed in because each type words it differently. The
    // bounds go into the example as they are: "100" and "500" give "POLOŽKA >= 100 .AND. POLOŽKA
    // <= 500", and the list "8, 16, 32" gives "INLIST(POLOŽKA, 8, 16, 32)". The limit of eighteen
    // values is only text here, so it has to be kept in step with the window that takes the
    // values.
    return {
        {"Větší", "Hodnota položky je větší než zadaná hodnota."},
        {"Větší nebo rovno", "Hodnota položky je větší než zadaná hodnota, nebo je jí rovna."},
        {"Menší", "Hodnota položky je menší než zadaná hodnota."},
        {"Menší nebo rovno", "Hodnota položky je menší než zadaná hodnota, nebo je jí rovna."},
        {between, "Hodnota položky leží mezi dvěma zadanými hodnotami, včetně obou mezí.\nPOLOŽKA >= " + from +
                      " .AND. POLOŽKA <= " + to},
        {"V seznamu", "Položka odpovídá některé z nejvýše osmnácti zadaných hodnot.\nINLIST(POLOŽKA, " + list + ')'},
    };
}

HelpText textOperators() {
    // The raw strings keep the quotation marks, so the range example reads POLOŽKA >= "A" .AND.
    // POLOŽKA <= "K". In the examples, `$` asks whether the text on its left occurs in the one on
    // its right; the two pairs of operators differ only in the side on which the field stands.
    // `RTRIM` takes off the blanks that pad a field to its full length, with which a short value
    // would not be found inside another text.
    return joined({
        {
            {"Začíná", "Položka začíná zadaným textem."},
            {"Nezačíná", "Položka nezačíná zadaným textem."},
            {"Končí", "Položka končí zadaným textem."},
            {"Přesně odpovídá", "V položce je právě zadaný text a nic dalšího."},
            {"Zní podobně", "Položka se vyslovuje podobně jako zadaný text.\nSOUNDEX(POLOŽKA) = SOUNDEX(\"Novák\")"},
        },
        orderOperators("Mezi dvěma hodnotami", R"("A")", R"("K")", R"("Brno", "Praha")"),
        {
            {"Obsahuje text", "Zadaný text se vyskytuje kdekoli v položce.\n\"tisk\" $ RTRIM(POLOŽKA)"},
            {"Neobsahuje text", "Zadaný text se v položce nevyskytuje.\n.NOT. \"tisk\" $ RTRIM(POLOŽKA)"},
            {"Je obsažen v textu", "Celá položka se vyskytuje v zadaném textu.\nRTRIM(POLOŽKA) $ \"Brno Praha\""},
            {"Není obsažen v textu", "Položka se v zadaném textu nevyskytuje.\n.NOT. RTRIM(POLOŽKA) $ \"Brno Praha\""},
            {"Je prázdná", "Položka není vyplněna."},
            {"Není prázdná", "Položka je vyplněna."},
        },
    });
}

HelpText numberOperators() {
    // A number has no empty state apart from zero, so the last two entries send the reader to the
    // comparisons with 0.
    return joined({
        {
            {"Rovno číslu", "Hodnota položky je rovna zadanému číslu."},
            {"Různé číslu", "Hodnota položky se od zadaného čísla liší."},
        },
        orderOperators("Mezi dvěma čísly", "100", "500", "8, 16, 32"),
        {
            {"Je prázdná", "Položka je nulová. Zadejte „Rovno číslu“ a hodnotu 0."},
            {"Není prázdná", "Položka není nulová. Zadejte „Různé číslu“ a hodnotu 0."},
        },
    });
}

HelpText dateOperators() {
    // The dates carry their braces, as date constants do in the expressions, and so go into the
    // shared examples unchanged.
    return joined({
        {
            {"Rovno datu", "V položce je právě zadané datum."},
            {"Různé datu", "V položce je jiné než zadané datum."},
        },
        orderOperators("Mezi dvěma daty", "{01.01.2025}", "{31.12.2025}", "{30.06.2025}, {31.12.2025}"),
        {
            {"Je prázdný datum", "Datum není vyplněno."},
            {"Není prázdný datum", "Datum je vyplněno."},
        },
    });
}

} // namespace

Help VX_Q_HLP() {
    // Only the name and the texts are given here; the caption and the tabs keep the defaults of
    // `Help`. The limit of ten conditions is stated as text and has to change together with the
    // window's own.
    return {.name = "VX_Q_HLP",
            .text = {
                {"", "V tomto okně sestavujete podmínky, které musí záznam splnit, aby se dostal do sestavy."},
                {"Nová", "Přidá podmínku na konec seznamu. Filtr jich může mít nejvýše deset."},
                {"Oprava", "Změní položku, operátor nebo hodnotu vybrané podmínky."},
                {"Zaměnit", "Zamění spojení vybrané podmínky s následující: AND (a zároveň) za OR (nebo) a naopak."},
                {"Přesun", "Změní pořadí podmínek. Po stisku vyberte nové místo a potvrďte je tlačítkem Ok."},
                {"Závorky", "Uzavře dvě nebo více podmínek do závorek, takže platí jako jedna, nebo závorky odebere."},
                {"Smazat", "Smaže vybranou podmínku."},
                {"Zpět", "Zavře okno bez uložení změn."},
                {"OK", "Uloží změny a zavře okno."},
                {"Nápověda", "Zobrazí tuto nápovědu."},
            }};
}

// Explains a choice made in two steps, where the order of the two rows does not matter. Marking
// row 4 and then row 2 puts the left bracket on row 2 and the right one on row 4. Removal also
// needs both rows, and the brackets go only if what remains is logically correct.
Help VX_BR_HL() {
    return {.name = "VX_BR_HL",
            .text = {
                {"", "Zde přidáváte nebo odebíráte závorky kolem dvou či více podmínek. Podmínky v závorkách se "
                     "vyhodnotí dříve než ostatní."},
                {"Přidat", "Označí vybraný řádek jako místo první závorky. Potom vyberte kterýkoli jiný řádek pro "
                           "druhou závorku; horní z obou řádků dostane levou závorku a dolní pravou."},
                {"Odebrat", "Označí vybraný řádek se závorkou. Potom vyberte řádek s protější závorkou. Je-li výsledek "
                            "logicky správný, obě závorky se odeberou."},
                {"Zpět", "Zavře okno beze změn."},
            }};
}

// The three steps are in the main text and the operators in the tabs, one tab for each type of
// field. The members must be named in the order in which `Help` declares them, or the code does
// not compile. The logical type has its two entries written in place, since it shares none of the
// ordered operators.
Help VX_ED_HL() {
    return {.name = "VX_ED_HL",
            .caption = "HELP - Definování podmínky",
            .text =
                {
                    {"", "Průvodce ve třech krocích sestaví jednu podmínku filtru."},
                    {"Krok 1", "Vyberte soubor a položku, které se podmínka týká."},
                    {"Krok 2", "Vyberte operátor, kterým se položka porovná s hodnotou."},
                    {"Krok 3", "Zadejte hodnotu; počet polí závisí na operátoru. U některých operátorů lze tlačítkem "
                               "„Porovnat s položkou“ použít místo hodnoty jinou položku. Tlačítka „Načti“ nabídnou "
                               "hodnoty, které jsou v evidenci uloženy."},
                },
            .tabs = {
                {"Znakové položky", textOperators()},
                {"Numerické položky", numberOperators()},
                {"Datumové položky", dateOperators()},
                {"Logické položky", {{"Je true", "Položka má hodnotu Ano."}, {"Je false", "Položka má hodnotu Ne."}}},
            }};
}

} // namespace forms

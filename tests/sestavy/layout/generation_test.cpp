/*
 * Generates report layouts into a temporary folder, loads them back from disk and compares their
 * objects, then edits or damages the files to see when they are made anew. generate() sets the
 * output type, lets VX_FRX write the file and fills layout from it, so object() and contentOf()
 * speak of the last generated state unless a test has changed layout since. provideLayout is
 * tested on top of that: it keeps a usable layout and replaces one that is stale or damaged.
 */
#include "platform/report/layout_file.h"
#include "sestavy/layout/generation.h"
#include "sestavy/layout/group_bands.h"
#include "support/damage.h"
#include "support/report_rows.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace sestavy {
namespace {

using report::BandKind;
using report::Object;
using testing::ElementsAre;

// Width of one character in layout units: the five letters of "Název" must measure 5 * 833.333 =
// 4166.665.
constexpr double character = 833.333;

class LayoutGeneration : public testing::Test {
protected:
    LayoutGeneration() {
        for (const table::Field& column : data.rows.schema()) {
            // The alias "T." is required, as the refusal test shows by taking it away. The fields
            // keep the order of the schema, because field() uses a column's index to find its
            // entry here.
            request.aFld_spec.push_back({{.name = "T." + column.name,
                                          .type = static_cast<FieldKind>(column.type),
                                          .description = "T - " + column.name,
                                          .id = column.name}});
        }
        // The trailing blank must not count: the caption is expected as "Název", five characters
        // wide.
        field("NAZEV").caption = "Název ";
        field("CENA").picture = "999 999.99";
        request.detailSummary = {1, {"A", "B", "C"}, "CENA", TotalKind::Sum};
        request.placeOf = [this](const QString& id) {
            // Places count from 1: column A at index 0 gets 1, and an unknown id such as "GONE"
            // gets -1 + 1 = 0.
            return FieldPlace{data.rows.schema().find(id).value_or(-1) + 1, "T - " + id};
        };
    }

    DictionaryField& field(const QString& name) {
        return request.aFld_spec[static_cast<std::size_t>(data.rows.schema().indexOf(name))].field;
    }

    void generate(OutputType type) {
        request.cOutput_type = type;
        // ASSERT leaves just this function, so after a failure the test goes on with the layout it
        // had before.
        ASSERT_TRUE(VX_FRX(request, data.rows.schema(), messenger));
        layout = report::loadLayout(request.cReptFormFullName);
    }

    Object& object(const QString& expr) {
        const auto found = std::ranges::find(layout.objects, expr, &Object::expr);
        // If nothing matches, the index equals the size and at() throws. The reference points into
        // layout, so it must not be used after the next generate().
        return layout.objects.at(static_cast<std::size_t>(found - layout.objects.begin()));
    }

    /// The expressions of the texts in a band.
    [[nodiscard]] QStringList contentOf(BandKind kind, int level = 0) const {
        QStringList content;
        for (const report::Band& band : layout.bands()) {
            for (const std::size_t member : band.members) {
                if (band.kind == kind && band.level == level && layout.objects[member].hasText()) {
                    content << report::unquoted(layout.objects[member].expr);
                }
            }
        }
        return content;
    }

    support::TempFolder folder;
    support::ReportRows data{1};
    support::ScriptedMessenger messenger;
    // Declared after folder because its initialiser calls folder.path().
    LayoutRequest request{.cReptFormFullName = folder.path("HW000123")};
    report::Layout layout;
};

TEST_F(LayoutGeneration, AColumnLayoutHasCaptionsPicturesAndTheColumnsThatFit) {
    request.Sest_Sirka = true;
    generate(OutputType::Report);
    EXPECT_EQ(layout.objects.front().expr, "ORIENTATION=1");
    EXPECT_GT(object("_PAGENO").hpos, report::printableWidth(report::Orientation::Portrait));
    EXPECT_THAT(contentOf(BandKind::PageHeader),
                ElementsAre("T - A", "T - B", "T - C", "Název", "T - CENA", "T - POZN"));
    EXPECT_NEAR(object("\"Název\"").width, 5 * character, 0.01);
    EXPECT_EQ(object("cena").picture, "\"999 999.99\"");
    EXPECT_EQ(object("cena").font, (report::Font{"Arial", 8}));
    EXPECT_THAT(messenger.notices, ElementsAre("Vytvářím sloupcovou sestavu . . . "));

    // The first three take 15 characters by their captions, and the price 10 by its picture.
    field("CENA").length = 3;
    // 15 + 131 + 10 = 156 characters still leave room for the price as the fifth column; at 157 it
    // falls off. Its length of 3 does not help, because the picture is wider.
    for (const auto& [length, columns] : {std::pair{131, 5}, {132, 4}}) {
        field("NAZEV").length = length;
        generate(OutputType::Report);
        EXPECT_EQ(contentOf(BandKind::Detail).size(), columns);
    }
    // A first column wider than the page is still printed, but nothing after it.
    field("A").length = 200;
    generate(OutputType::Report);
    EXPECT_THAT(contentOf(BandKind::Detail), ElementsAre("a"));
}

TEST_F(LayoutGeneration, AFormLayoutKeepsEveryFieldAndEndsWithABlankLine) {
    field("A").length = 200;
    request.aFld_spec[4].mark = Mark::Count;
    generate(OutputType::FormReport);
    EXPECT_EQ(layout.objects.front().expr, "ORIENTATION=0");
    EXPECT_THAT(contentOf(BandKind::Detail), ElementsAre("T - A:", "a", "T - B:", "b", "T - C:", "c", "Název:", "nazev",
                                                         "T - CENA:", "cena", "T - POZN:", "pozn", "    ", "vx_space"));
    // The label has six characters with its colon, and the width allows one more.
    EXPECT_NEAR(object("\"Název:\"").width, 7 * character, 0.01);
    EXPECT_NEAR(object("nazev").hpos, 9.5 * character, 0.01);
    EXPECT_NEAR(object("nazev").width, 52 * character, 0.01);
    EXPECT_EQ(object("nazev").vpos, object("\"Název:\"").vpos);
    EXPECT_EQ(object("cena").picture, "");
}

TEST_F(LayoutGeneration, DetailSummaryObjectsLandInTheirBandsAtEveryDepth) {
    // Indexed by depth and then from the innermost group outwards: with two levels the total of
    // level 2 stands at 12083.333 and that of level 1 at 15616.666. One more level moves the first
    // total down by about 2083.333.
    const std::vector<std::vector<double>> totalPositions{
        {10000}, {12083.333, 15616.666}, {14166.667, 17700, 21233.333}};
    request.detailSummary.total = TotalKind::Average;
    for (int levels = 1; levels <= 3; ++levels) {
        request.detailSummary.levels = levels;
        generate(OutputType::DetailSummary);
        EXPECT_THAT(contentOf(BandKind::Detail), ElementsAre("a", "b", "c", "nazev", "cena", "pozn"));
        EXPECT_THAT(contentOf(BandKind::PageFooter), ElementsAre("DATE()", "Stránka ", "_PAGENO"));
        EXPECT_EQ(layout.objects[2].uniqueId, "_R000001");
        // The totals follow the page number in the object list, innermost first, so the pointer
        // moves on by one for each level. This holds as long as layout is not changed inside the
        // inner loop.
        const Object* total = &object("_PAGENO");
        for (int level = levels; level >= 1; --level) {
            const QString group = request.detailSummary.groupFields[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(layout.objects[static_cast<std::size_t>(level + 1)].expr, group);
            EXPECT_THAT(contentOf(BandKind::GroupFooter, level), ElementsAre("CENA", "T - " + group + " Průměr:"));
            ++total;
            EXPECT_EQ(total->vpos,
                      totalPositions[static_cast<std::size_t>(levels - 1)][static_cast<std::size_t>(levels - level)]);
            EXPECT_EQ(std::tuple(total->total, static_cast<int>(total->reset), total->width, total->font),
                      std::tuple(report::TotalType::Average, 5 + level, 8333.33, report::Font{"Courier New", 10, 1}));
        }
    }
}

TEST_F(LayoutGeneration, DetailSummaryBandsNeedThePlacesThatTheyGoTo) {
    generate(OutputType::Report);
    const Grouping grouping{.groups = {{"a", "T - A"}}, .summaryColumn = "cena"};
    const std::pair<std::function<bool(const Object&)>, QString> cases[]{
        {[](const Object& object) { return object.isBand(BandKind::PageHeader); },
         "VX_FRX() Chyba: Nebylo nalezeno místo pro hlavičku skupiny!"},
        {[](const Object& object) { return object.isBand(BandKind::Detail); },
         "VX_FRX() Chyba: Nebylo nalezeno místo pro patičku skupiny!"},
        {[](const Object& object) { return object.expr == report::pageNumberExpression; },
         "VX_FRX() Chyba: Nenalezeno místo pro group footer!"},
    };
    for (const auto& [isMissing, text] : cases) {
        // Works on a copy, so a case lacks one kind of object and the next starts complete again.
        report::Layout lacking = layout;
        std::erase_if(lacking.objects, isMissing);
        const auto error = support::errorOf([&] { VX_FRX_S(lacking, grouping); });
        ASSERT_TRUE(error) << text.toStdString();
        EXPECT_EQ(std::pair(error->number(), error->text()), std::pair(platform::BadArgument, text));
    }
}

TEST_F(LayoutGeneration, ARefusalLeavesTheEarlierLayout) {
    generate(OutputType::DetailSummary);
    const QByteArray before = folder.read("HW000123.FRX");
    const std::vector<std::pair<std::function<void(LayoutRequest&)>, QString>> cases{
        {[](auto& bad) { bad.detailSummary.total = TotalKind::None; }, "VX_FRX() Chyba: VX_LIST.F_G_TYPE = 0"},
        {[](auto& bad) { bad.detailSummary.summaryField.clear(); },
         "VX_FRX() Chyba: VX_LIST.F_G_SUM nebo VX_LIST.F_G_1ST je prázdná!"},
        {[](auto& bad) { bad.detailSummary.groupFields[0] = "GONE"; }, ""},
        {[](auto& bad) { bad.aFld_spec[1].field.name = "B"; },
         "VX_FRX() Chyba: Period type alias separater not found!"}};
    for (const auto& [spoil, notice] : cases) {
        LayoutRequest bad = request;
        spoil(bad);
        // The empty entry gives back() something to return and drops earlier notices. For "GONE"
        // the last text must still be empty, so that refusal gives no reason.
        messenger.notices = QStringList{""};
        EXPECT_FALSE(VX_FRX(bad, data.rows.schema(), messenger));
        EXPECT_EQ(messenger.notices.back(), notice);
        EXPECT_EQ(folder.read("HW000123.FRX"), before);
    }
}

TEST_F(LayoutGeneration, EditsLastUntilTheLayoutIsStale) {
    // Case and a leading blank do not matter, and a name after "m." passes although no column has
    // it. An unknown column, a number added to a text, or just the beginning of a name makes the
    // layout stale.
    const std::vector<std::pair<QString, bool>> survives{
        {" CENA", true}, {"cena * 2 + _PAGENO", true}, {"m.later", true}, {"UPPER(m.later)", true},
        {"gone", false}, {"cena + nazev", false},      {"cen", false}};
    for (const auto& [expression, kept] : survives) {
        generate(OutputType::FormReport);
        object("cena").expr = expression;
        report::saveLayout(layout, request.cReptFormFullName);
        EXPECT_TRUE(provideLayout(request, data.rows, messenger));
        // provideLayout succeeds either way, so the file itself has to show whether the edit was
        // kept.
        EXPECT_EQ(report::loadLayout(request.cReptFormFullName) == layout, kept) << expression.toStdString();
    }

    generate(OutputType::Report);
    const report::Layout fresh = layout;
    // Takes away captions and fields but leaves the bands, the date and the page number, so the
    // file stays readable.
    std::erase_if(layout.objects, [](const Object& each) { return each.hasText() && !each.isDateOrPageNumber(); });
    report::saveLayout(layout, request.cReptFormFullName);
    EXPECT_TRUE(provideLayout(request, data.rows, messenger));
    EXPECT_EQ(report::loadLayout(request.cReptFormFullName), fresh) << "it showed no data";

    folder.write("HW000123.FRX", "damaged");
    EXPECT_TRUE(provideLayout(request, data.rows, messenger));
    EXPECT_EQ(report::loadLayout(request.cReptFormFullName), fresh);
}

/// The second character of the first WIDTH that has three, made a byte that no writer puts in a number.
QByteArray withJunkInAWidth(const QByteArray& frx) {
    support::TableBytes table{frx};
    const int width = table.widthOf("WIDTH");
    for (int row = 1; table.fieldAt("WIDTH", row) + width <= frx.size(); ++row) {
        const QByteArray digits = frx.mid(table.fieldAt("WIDTH", row), width);
        if (digits.trimmed().size() >= 3) {
            // The number is set to the right, so the last blank stands before its first digit and
            // + 2 hits the second: a last blank at index 1 leads to index 3. Without a blank, -1 +
            // 2 = 1 is again the second character.
            table.bytes[table.fieldAt("WIDTH", row) + digits.lastIndexOf(' ') + 2] = '\x88';
            return table.bytes;
        }
    }
    ADD_FAILURE() << "no width of three characters";
    return frx;
}

TEST_F(LayoutGeneration, ADamagedLayoutIsSetAsideUnderANameOfItsOwnAndMadeAnew) {
    struct Case {
        const char* damage;
        const char* file;
        std::function<QByteArray(const QByteArray&)> damaged;
    };
    const std::vector<Case> cases{
        {"cut off", "HW000123.FRX", [](const QByteArray& frx) { return frx.left(frx.size() * 2 / 3); }},
        {"a junk byte among the digits of a width", "HW000123.FRX", withJunkInAWidth},
        {"the memo PICTURE a text of four bytes", "HW000123.FRX",
         [](QByteArray frx) {
             // A DBF field descriptor has the name in bytes 0 to 10 and the type letter in byte
             // 11, so this turns the memo column into a text column.
             frx[support::TableBytes{frx}.descriptionOf("PICTURE") + 11] = 'C';
             return frx;
         }},
        {"its memos cut off", "HW000123.FRT", [](const QByteArray& frt) { return frt.left(600); }},
    };
    generate(OutputType::Report);
    const report::Layout fresh = layout;
    for (int number = 1; const Case& damage : cases) {
        SCOPED_TRACE(damage.damage);
        generate(OutputType::Report);
        // The memo file is read before the damage and the FRX after it, which is why the check of
        // the FRT below has to cut its copy to 600 bytes in the last case.
        const QByteArray frt = folder.read("HW000123.FRT");
        folder.write(damage.file, damage.damaged(folder.read(damage.file)));
        const QByteArray frx = folder.read("HW000123.FRX");
        messenger.messages.clear();
        EXPECT_TRUE(provideLayout(request, data.rows, messenger));
        // The number goes up with the case, because the files set aside earlier are still in the
        // folder and their names are taken.
        const QString aside = QString("HW000123_POSKOZENA_%1").arg(number++);
        ASSERT_EQ(messenger.messages.size(), 1U);
        EXPECT_THAT(messenger.texts().front().toStdString(), testing::HasSubstr((aside + ".FRX").toStdString()));
        EXPECT_THAT(messenger.texts().front().toStdString(), testing::HasSubstr("poškozena"));
        EXPECT_EQ(folder.read(aside + ".FRX"), frx);
        EXPECT_EQ(folder.read(aside + ".FRT"), damage.file == QString("HW000123.FRT") ? frt.left(600) : frt);
        EXPECT_EQ(report::loadLayout(request.cReptFormFullName), fresh);
    }
}

} // namespace
} // namespace sestavy

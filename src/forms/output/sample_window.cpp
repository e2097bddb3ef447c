/*
 * Draws a small sample report and shows it as a picture above an OK button. `samplePage` puts the
 * built-in rows into a temporary table, builds a layout for the requested kind and takes the first
 * page from the paginator; `pictureOf` paints that page into a pixmap for the label. All of this
 * happens once, in the constructor.
 */
#include "forms/output/sample_window.h"

#include "forms/arrangement.h"
#include "platform/report/page_painter.h"
#include "platform/report/paginator.h"
#include "platform/report/quick_report.h"
#include "platform/table/data_session.h"
#include "sestavy/layout/group_bands.h"

#include <QPainter>

namespace forms {
namespace {

using sestavy::OutputType;
using table::FieldType;

struct Computer {
    const char* unit;
    const char* number;
    const char* model;
    int price;
};

// Rows of the same unit stand together, because `samplePage` appends them in this order without
// sorting and the Detail/Summary sample groups by unit.
constexpr Computer computers[]{{"Obchod", "HW000101", "Notebook 14", 24900},
                               {"Obchod", "HW000102", "Notebook 16", 31500},
                               {"Obchod", "HW000107", "Stolní počítač", 18200},
                               {"Účtárna", "HW000103", "Stolní počítač", 18200},
                               {"Účtárna", "HW000110", "Server", 86000}};

QString captionOf(OutputType kind) {
    switch (kind) {
    case OutputType::Report: return "Vzor - Sloupcová sestava";
    case OutputType::FormReport: return "Vzor - Řádková sestava";
    default: return "Vzor - Detail/Summary sestava";
    }
}

report::Page samplePage(OutputType kind) {
    std::vector<report::QuickColumn> columns{{"UTVAR", FieldType::Character, 17, "Útvar"},
                                             {"CISLO", FieldType::Character, 15, "Číslo"},
                                             {"MODEL", FieldType::Character, 28, "Model"},
                                             {"CENA", FieldType::Numeric, 10, "Cena"}};
    // The schema is taken from the columns while these are still four plain fields; the blank
    // column added later is an expression and has no place in the table.
    std::vector<table::Field> fields;
    for (const report::QuickColumn& column : columns) {
        fields.push_back({column.name, column.type, column.width});
    }
    table::DataSession session;
    table::Cursor& rows = session.createCursor("VZOR", table::Schema(fields));
    for (const auto& [unit, number, model, price] : computers) {
        rows.append({{"UTVAR", unit}, {"CISLO", number}, {"MODEL", model}, {"CENA", price}});
    }
    const bool isForm = kind == OutputType::FormReport;
    if (isForm) {
        // The blank line after each record.
        columns.push_back({"' '", FieldType::Character, 1, " "});
    }
    report::Layout layout = report::quickReport(columns, isForm ? report::QuickKind::Form : report::QuickKind::Columns);
    if (kind == OutputType::DetailSummary) {
        sestavy::VX_FRX_S(layout, {{{"UTVAR", "Útvar"}}, "CENA"});
    }
    return report::Paginator(layout, {rows}).next().value();
}

/// The top of the page, which is all that the few rows fill.
QPixmap pictureOf(const report::Page& page, double pixelRatio) {
    constexpr double dotsPerInch = 96;
    // The pixmap is sized in device pixels: at a ratio of 1.5 it has 1191 x 570 of them, yet still
    // covers 794 x 380 units in the window and stays sharp.
    QPixmap picture(QSize(794, 380) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    report::paintPage(painter, page, dotsPerInch);
    // The painter has to finish before the pixmap is handed on, since a paint device should not be
    // moved or copied while it is being painted on.
    painter.end();
    return picture;
}

} // namespace

SampleWindow::SampleWindow(ui::MainWindow& window, OutputType kind)
    : GeneratorForm(window, "VX_VZOR", captionOf(kind)) {
    auto* picture = new QLabel;
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setPixmap(pictureOf(samplePage(kind), window.devicePixelRatio()));
    QPushButton* close = button("\\<OK", [this] { release(); });
    setDefaultButton(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(rowOf({}, {close}));
}

} // namespace forms

/*
 * Opens forms of the running program and works the headers of their grids. The helpers build on
 * each other: a field name becomes a place among the shown columns, then the model's column, then
 * a point to click.
 */
#include "support/app/data_forms.h"

#include <QHeaderView>
#include <QTest>

#include <stdexcept>

namespace support {

library::DataForm& openForm(SampleApp& app, const QString& name) {
    if (!app.program().forms().open(name) || !app.window().findForm(name)) {
        throw std::runtime_error(("no form " + name + ": " + app.messenger.texts().join('\n')).toStdString());
    }
    return dynamic_cast<library::DataForm&>(*app.window().findForm(name));
}

// A column's source is cut after its first dot, so a source without a dot gives an empty name.
QStringList shownFields(const library::mgrid& grid) {
    QStringList fields;
    for (const auto& column : grid.columns()) {
        fields << column.source.section('.', 1);
    }
    return fields;
}

// A field that is not shown gives -1.
int columnOf(const library::mgrid& grid, const QString& field) {
    return grid.horizontalHeader()->logicalIndex(static_cast<int>(shownFields(grid).indexOf(field)));
}

void doubleClickHeader(library::mgrid& grid, const QString& field) {
    const QHeaderView* header = grid.horizontalHeader();
    const int column = columnOf(grid, field);
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace support

#include "forms/setup/name_box.h"

#include "platform/files/path.h"
#include "platform/text/strings.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace forms {
namespace {

qsizetype startOfName(const QString& path) {
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1;
}

/// Another window that takes the focus, or a menu of the box, does not make the user leave it.
bool isWithinWindow(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

QString normalizedOutputName(const QString& typed) {
    static const QString unwanted = " ĚŠČŘŽÝÁÍÉÓÚ";
    static const QString plain = "_ESCRZYAIEOU";

    const qsizetype point = typed.lastIndexOf('.');
    QString name = text::alltrim(point > 0 && point >= startOfName(typed) ? typed.left(point) : typed);
    for (qsizetype place = startOfName(name); place < name.size(); ++place) {
        if (const qsizetype found = unwanted.indexOf(name[place]); found >= 0) {
            name[place] = plain[found];
        }
    }
    return name;
}

QString outputFolderName(const host::Globals& globals, const QString& folder) {
    // Both in the spelling on the disk: a folder picked as "data" under a root that the disk spells "DATA" is still the
    // root's, and is stored short.
    const QString root = files::resolve(globals.prg) + '/';
    if (const QString found = files::resolve(folder); found.startsWith(root)) {
        return found.mid(root.size()).replace('/', '\\') + '\\';
    }
    return folder.endsWith('/') ? folder : folder + '/';
}

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    // A hot key takes the name while the focus stays here, and what is typed after it is a visit of its own.
    connect(this, &QLineEdit::textEdited, this, [this] { visited_ = true; });
}

void NameBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isWithinWindow(*event)) {
        visited_ = true;
    }
}

void NameBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isWithinWindow(*event) && onLeave) {
        onLeave();
    }
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    QKeyEvent capital(event->type(), event->key(), event->modifiers(), event->text().toUpper());
    QLineEdit::keyPressEvent(&capital);
    event->setAccepted(capital.isAccepted());
}

void NameBox::inputMethodEvent(QInputMethodEvent* event) {
    // Letters that are composed with a dead key come this way.
    event->setCommitString(event->commitString().toUpper(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(event);
}

} // namespace forms

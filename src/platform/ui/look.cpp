/*
 * Helpers for the look of forms: captions with hot keys, icons from the resources, and Qt's Czech
 * texts, installed once per application.
 */
#include "platform/ui/look.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

QString hotKey(const QString& caption) {
    // Ampersands are doubled first: "\<Tisk & X" becomes "\<Tisk && X", then "&Tisk && X". In the
    // other order the hot key's own "&" would be doubled too.
    return QString(caption).replace("&", "&&").replace("\\<", "&");
}

QIcon icon(const QString& name) {
    return QIcon(":/icons/" + name + ".svg");
}

void installCzech() {
    const QString name = "qtbase_cs";
    auto* application = QCoreApplication::instance();
    if (application->findChild<QTranslator*>(name)) {
        return;
    }
    QLocale::setDefault(QLocale(QLocale::Czech));
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

} // namespace ui

/*
 * Turns help entries into HTML tables and shows them in a modal window, with optional tabs below
 * the main text. Each view measures its text while it is built, so that the layout knows what room
 * to give it. `helpButton` ties a help of its own to a button, and the window is built anew at
 * each press.
 */
#include "forms/help/help_window.h"

#include "forms/generator_form.h"
#include "library/controls/controls.h"

#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtMath>

namespace forms {
namespace {

constexpr int textWidth = 680;

// Both parts are escaped before any tag is added, so that a "<" in a help text shows as itself.
// The line breaks are replaced after that, or their tags would be escaped too.
QString rowOf(const HelpEntry& entry) {
    const QString term = entry.term.toHtmlEscaped();
    const QString text = entry.text.toHtmlEscaped().replace('\n', "<br>");
    if (term.isEmpty()) {
        return "<tr><td colspan=2 style='padding: 5px 2px'>" + text + "</td></tr>";
    }
    if (text.isEmpty()) {
        return "<tr><td colspan=2 style='padding-top: 8px'><big><b>" + term + "</b></big></td></tr>";
    }
    return "<tr><td style='white-space: nowrap; padding-right: 14px'><b>" + term + "</b></td><td width='100%'>" + text +
           "</td></tr>";
}

/// Asks for the room that its text needs, up to `tallest`, and scrolls where it gets less.
class HelpView : public QTextBrowser {
public:
    HelpView(const HelpText& text, int tallest) {
        QString rows;
        for (const HelpEntry& entry : text) {
            rows += rowOf(entry);
        }
        document()->setDocumentMargin(8);
        setHtml("<table width='100%' cellspacing=0 cellpadding=2>" + rows + "</table>");
        document()->setTextWidth(textWidth);
        // A text 900 high with a `tallest` of 480 asks for 704 by 488: the text width plus 24, and
        // the capped height plus 8.
        wanted_ = QSize(textWidth, std::min(qCeil(document()->size().height()), tallest)) + QSize(24, 8);
    }

    [[nodiscard]] QSize sizeHint() const override { return wanted_; }

private:
    QSize wanted_;
};

} // namespace

void showHelp(ui::MainWindow& window, const Help& help) {
    // Lives on the stack, which the button's reference to it allows because `showModal` returns
    // only when the window is done.
    GeneratorForm form(window, help.name, help.caption);
    form.setClosable(false);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(new HelpView(help.text, 480));
    if (!help.tabs.empty()) {
        auto* tabs = new QTabWidget;
        for (const HelpTab& tab : help.tabs) {
            tabs->addTab(new HelpView(tab.text, 260), tab.caption);
        }
        layout->addWidget(tabs, 1);
    }
    QPushButton* btn_OK = form.button(help.button, [&form] { form.release(); });
    layout->addWidget(btn_OK, 0, Qt::AlignRight);
    form.setDefaultButton(btn_OK);
    form.setCancelButton(btn_OK);
    btn_OK->setFocus();
    form.showModal();
}

QPushButton* helpButton(ui::Form& form, Help help) {
    auto* button = library::mcmdbutton::withPicture("cmHelp", "help", "Nápověda");
    button->setParent(&form);
    // The handler owns the help. It holds the form by reference, which works because the form is
    // the button's parent.
    form.onClick(button, [&form, help = std::move(help)] { showHelp(form.mainWindow(), help); });
    return button;
}

} // namespace forms

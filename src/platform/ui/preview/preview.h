#pragma once

#include "platform/report/pager.h"
#include "platform/ui/form.h"
#include "platform/ui/preview/report_output.h"

class QComboBox;
class QLabel;
class QLayout;

namespace ui {

class PageView;

/// The window of `previewReport`. Page Up, Page Down, Home and End turn the pages, + and - zoom, Ctrl+P prints.
class Preview : public Form {
public:
    Preview(MainWindow& window, const report::Layout& layout, const report::Source& source,
            const PrintOptions& printing);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QLayout* buildTools();
    /// A button with a picture and a key, which leaves the focus on the page.
    QPushButton* tool(const QString& picture, const QString& toolTip, QKeyCombination key,
                      std::function<void()> action);
    [[nodiscard]] QComboBox* buildZoomList();
    /// Presses the tool of a key; false when the key has none.
    bool pressTool(const QKeyEvent& event);
    void showPage(int number);
    void zoom(bool in);

    const report::Layout& layout_;
    report::Source source_;
    PrintOptions printing_;
    report::Pager pager_;
    PageView* view_;
    QLabel* pageNumber_;
    QComboBox* zoomList_ = nullptr;
    std::vector<QPushButton*> backButtons_;
    std::vector<QPushButton*> forwardButtons_;
    std::vector<std::pair<QKeyCombination, QPushButton*>> keys_;
};

/// A size for a form that needs all the room it can get.
[[nodiscard]] QSize largeFormSize(const MainWindow& window);

} // namespace ui

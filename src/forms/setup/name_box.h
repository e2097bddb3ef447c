#pragma once

#include "host/globals.h"

#include <QLineEdit>

#include <functional>
#include <utility>

namespace forms {

/// An output name without a typed extension and, behind its folder, without blanks and the commonest accents.
[[nodiscard]] QString normalizedOutputName(const QString& typed);

/// A folder as an output name begins with it. One below the application root is given from there, so that the stored
/// name is short and means the same at every station.
[[nodiscard]] QString outputFolderName(const host::Globals& globals, const QString& folder);

/// The box for an output name. What the user types becomes capitals, but a folder that was chosen stays as it is
/// spelled: the disk may hold another that differs only in letter case.
class NameBox : public QLineEdit {
public:
    explicit NameBox(QWidget* parent = nullptr);

    /// Called whenever the focus goes from the box to another control of the window.
    std::function<void()> onLeave;

    /// Whether the user has been in the box since the last call. The name is normalised once for every visit, so a
    /// second visit drops a further extension that the first one left, even though the text did not change.
    [[nodiscard]] bool takeVisit() { return std::exchange(visited_, false); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool visited_ = false;
};

} // namespace forms

#pragma once

#include "platform/ui/main_window.h"

#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <deque>
#include <random>

class QMenu;
class QMessageBox;

namespace stress {

/// A user who presses and clicks at random, whenever the program is idle. It goes for what is in sight and enabled,
/// the more so the less it has tried it, and its input takes the road of real input: through the main window.
///
/// It cancels the dialogs for files and printers, and never spells a path, so it stays within the application root.
class Monkey {
public:
    explicit Monkey(unsigned seed);

    /// Works this window from now on. After `moves` it only answers message boxes, and calls `leave`.
    void sitAt(ui::MainWindow& window, int moves, std::function<void()> leave);
    /// It hardly tires of the controls and menu entries whose names or captions match. That is what takes it deep.
    void setFavourites(const QString& pattern) { favourites_.setPattern(pattern); }

    /// Called before each move that finds the main window without a form.
    std::function<void()> onBareWindow = [] {};

    [[nodiscard]] int movesMade() const { return movesMade_; }
    /// The number of moves that were made in each form.
    [[nodiscard]] const QMap<QString, int>& visits() const { return visits_; }

private:
    struct Choice {
        QString name;
        double appeal = 1;
        std::function<void()> make;
    };
    using Choices = std::vector<Choice>;

    // What to do next, in monkey.cpp.
    void act();
    void move();
    void choose(const QString& place, const Choices& choices);
    [[nodiscard]] double weightOf(const QString& place, const Choice& choice) const;
    [[nodiscard]] Choices inMenu(QMenu& menu);
    [[nodiscard]] Choices inMessage(QMessageBox& box);
    [[nodiscard]] Choices inMainWindow();
    [[nodiscard]] Choices inForm(ui::Form& form);
    void addControl(QWidget& control, const QString& name, Choices& choices);

    // The hands, in monkey_hands.cpp. They queue their events, since any of them may open a window and wait.
    void click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QWidget& widget, QPoint point);
    void drag(QWidget& widget, QPoint from, QPoint to);
    void poke(QWidget& widget, QPoint point);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void pressAnyKey();
    void typeAnything();
    /// Gives a timer of the program the time to fire, so that the moves do not depend on the machine's speed.
    void pause();
    [[nodiscard]] QWindow* keyboardWindow() const;

    [[nodiscard]] int below(qsizetype limit) { return static_cast<int>(dice_() % std::max<qsizetype>(limit, 1)); }
    [[nodiscard]] QPoint pointIn(const QRect& area) {
        return area.topLeft() + QPoint{below(area.width()), below(area.height())};
    }

    std::mt19937 dice_;
    QTimer timer_;
    QPointer<ui::MainWindow> window_;
    std::function<void()> leave_;
    std::deque<std::function<void()>> events_;
    QRegularExpression favourites_;
    QMap<QString, int> tries_;
    QMap<QString, int> visits_;
    bool programWaits_ = false;
    int movesMade_ = 0;
    int lastMove_ = 0;
    int steadiness_ = 1; ///< How many moves in a form come to one on the menus and the toolbar.
};

} // namespace stress

#pragma once

#include "input/core/InputActions.h"

#include <QWidget>
#include <optional>

class Game;
class QLabel;
class QPushButton;
class QTableWidget;

// "操作": every action with its key and controller button. A row chosen with 割り当てる (or
// Enter, or a double click) waits for the next key or button and binds it; one that another
// action of the same place holds is swapped with it. Esc stops the wait. 既定に戻す binds
// every action to its defaults again.
class ControlsPage : public QWidget
{
    Q_OBJECT
public:
    ControlsPage(Game &game, QWidget *parent);

    // The controller's way in: a button pressed while the page waits binds it, as a key does.
    // False when the page is not waiting, so the button goes on to do what it does elsewhere.
    bool padButtonPressed(const QString &button);
    // The action waiting for its input, if any.
    std::optional<InputAction> waitingAction() const { return m_waiting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Shows the bindings in force.
    void showBindings();
    void startWaiting();
    void stopWaiting();
    // Binds one input (InputText's word) to the waiting action, or says it cannot be bound.
    void bindWaiting(const QString &input, const QString &shown);
    void restoreDefaults();
    void watch(QObject *object);

    Game &m_game;
    QTableWidget *m_table = nullptr;
    QLabel *m_prompt = nullptr;
    QPushButton *m_bind = nullptr;
    QPushButton *m_defaults = nullptr;
    std::optional<InputAction> m_waiting;
    // What the prompt says when not waiting: empty, or why the last input was refused.
    QString m_refused;
};

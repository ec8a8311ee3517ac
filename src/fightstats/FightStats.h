#pragma once

#include "fightstats/core/SessionStats.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class Game;
class QLabel;
class QPushButton;
class QTableWidget;

// "試合データ": one bout or sparring session as its rules counted it, with its result and the
// way it ended on top, and a grid of a row per round and a total row. Opened from the fight
// record and the hub, and after each match when the player asked for it.
class FightStats : public QWidget
{
    Q_OBJECT
public:
    explicit FightStats(Game &game);

    // Disables the opener (it stays visible) and shows the bout of that number in the career,
    // or says why there is nothing to show; OK enables the opener again.
    void showBout(int boutNumber, QWidget &opener);
    // Shows the match just ended over the fight screen; OK goes on with THEN.
    void showAfterMatch(const SessionStats &session, const QWidget &over, const std::function<void()> &then);

    // The buttons of the bottom row, OK first; a button added here is laid out beside the others.
    void addButton(QPushButton *button);

protected:
    // The close box does what OK does, so nothing is left waiting or disabled.
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Why no statistics are shown.
    enum class Missing { Nothing, NoBoutYet, NotCounted };

    void retranslate();
    void fill();
    void sizeGrid();
    void placeButtons();
    void Command1_Click();
    QString resultText(const SessionStats &session) const;
    QString missingText() const;

    Game &m_game;
    QLabel *m_title = nullptr;
    QLabel *m_bout = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_decisionNote = nullptr;
    QLabel *m_missingNote = nullptr;
    QTableWidget *m_grid = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_watch = nullptr;
    std::optional<SessionStats> m_session;
    Missing m_missing = Missing::Nothing;
    QPointer<QWidget> m_opener;
    std::function<void()> m_then;
};

#pragma once

#include "data/Cell.h"
#include "hub/ActivityScreen.h"
#include "input/core/InputActions.h"
#include "platform/core/Timer.h"

#include <QColor>
#include <QJsonObject>
#include <QWidget>
#include <array>
#include <optional>
#include <functional>

class Game;
class GameLabel;
class KeyBindings;
struct SessionStats;
enum class PunchKind;
enum class SessionEnding;
class LineWidget;
class QLabel;
class QPushButton;
class ShapeWidget;

// The fight screen: a sparring round against a partner made from the player's own
// boxer, or the scheduled bout against the next opponent of the ladder, from the first
// bell to the result. Its member functions live in one file per concern: SparSetup,
// SparPunches, SparEnemyAction, SparRoundClock, SparPlayerDown, SparEnemyDown, SparMatchEnd.
class Spar : public QWidget, public ActivityScreen
{
    Q_OBJECT
public:
    explicit Spar(Game &game);
    ~Spar() override;

    // ActivityScreen
    QWidget *form() override { return this; }
    // Sets the screen up for the match that varSparMode names and starts its clock and the opponent.
    void subOriginal() override;
    // Stops the round clock and the opponent while the instructions are open.
    void holdActivity() override;
    // Starts the round clock and the opponent again.
    void releaseActivity() override;

    // Takes the last punch's damage off the opponent and knocks it down at 0.
    void subEnemyDown();
    // Switches the ring to the floor view of a downed player.
    void subMyDownHyoji();
    // Switches the ring back to the standing opponent.
    void subUpHyoji();
    // Stands the opponent up in its start position and gives the fight back to its action timer.
    void subEnemyUpHyoji();
    // Closes the sparring or the bout: evaluation or record, the chairman, and back to the hub.
    void subEnd();

    // Event handlers, callable as a player's input would call them.
    void LeftPunch_Click(int index);
    void RightPunch_Click(int index);
    // A mouse move over the form's background at X, Y in twips: sets the guard.
    void Form_MouseMove(int x, int y);
    void WakeUp_Click();
    // The mouse button or the get-up key goes down on WakeUp: with the rise assist on and the player
    // down, counts one click at once and one more every 200 ms until wakeUpReleased().
    void wakeUpPressed();
    // The mouse button or the get-up key comes up from WakeUp: the held clicks stop.
    void wakeUpReleased();

    // The screen's public variables as JSON, for the script driver's state command.
    Q_INVOKABLE QJsonObject scriptState() const;

    // The screen's public variables.
    int varMyDown = 0;
    int varEnDown = 0;
    int varDownJotai = 0;
    int varDownWait = 0;
    int varWinLose = 0;
    qint16 varHantei = 0;
    Cell temp;
    Cell WhoDown;
    int varEnDownAll = 0;
    int varMyDownAll = 0;

    // Whether the player guards now (the guard circle shows the guarding colour).
    bool isGuarding() const;
    // What the mouse last made of the guard: nothing yet this game, off or on the circle.
    enum class MouseGuard { Unset, Off, On };
    MouseGuard mouseGuard() const;
    // Whether the guard key held guards now.
    bool keyGuards() const { return m_keyGuard; }
    // What a match leaves on the screen for the next, which the set-up does not reset: 立て！ or
    // 休め！ still showing (its caption; empty when hidden), and the punch buttons hidden.
    struct LeftOver
    {
        QString wakeUpCaption;
        bool punchesShown = true;
    };
    LeftOver leftOver() const;
    void restoreLeftOver(const LeftOver &leftOver);
    // The outer width of the window as the match set it, in twips (8475 bout, 4695 sparring).
    int windowWidthTwips() const { return m_windowWidth; }

    // The screen's four timers, as the game names them.
    Timer &WatchCount() { return m_watchCount; }
    Timer &TimerEnemyAction() { return m_timerEnemyAction; }
    Timer &DownCountTimer() { return m_downCountTimer; }
    Timer &EnemyDownUPTimer() { return m_enemyDownUpTimer; }
    // The rise assist's clicks while WakeUp is held.
    Timer &riseAssistTimer() { return m_riseAssist; }

signals:
    // A boxer went down: the opponent by a punch or the player by the opponent's.
    void knockedDown();
    // A bout (not a sparring session) has its result and is about to close.
    void boutEnded();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    // A new language shows every text of the fight in it at once, the round and the calls included.
    void changeEvent(QEvent *event) override;
    // The fight window stays open until the match ends; its close box does nothing.
    void closeEvent(QCloseEvent *event) override;

private:
    // SparSetup.cpp
    void buildRing();
    void buildControls();
    void buildPanel();
    void loadFace(const QString &fileName);
    void setWindowWidthTwips(int outerWidth);

    // SparTexts.cpp
    void retranslate();
    // The round number on NowRound; 0 is the design's own "1Ｒ".
    void showRound(int round);
    // The bout's number of rounds on lblKaisen, as the state holds it.
    void showRounds(const QString &rounds);
    // A strength on SparHP(side), 0 the player and 1 the opponent, as the state holds it.
    void showSparStrength(int side, const QString &strength);
    // The opponent's name on EnName, which sizes itself to it.
    void showEnemyName(const Cell &name);
    // WakeUp's call: 休め！ through the interval, 立て！ otherwise.
    void showRestCall(bool rest);
    // The guard caption: the longer "ガード中" across the circle, or "ガード" in its middle.
    void showGuardCaption(bool guarding);

    // SparPunches.cpp
    void punch(int index, int guardHeight, PunchKind kind);
    // Paints the guard circle from the mouse and the guard key, with the cue the options ask for.
    void showGuard();

    // SparKeys.cpp
    // What a key of the fight does: get up while WakeUp shows, guard, or punch.
    struct KeyRoles
    {
        bool getUp = false;
        bool guard = false;
        QPushButton *punch = nullptr;
    };
    struct PunchAction
    {
        InputAction action;
        QPushButton *button;
    };
    std::array<PunchAction, 4> punchActions() const;
    // Binds the keys in force and names them in the tooltips.
    void bindKeys();
    void showBindings();
    void keyDown(const KeyRoles &roles);
    void keyUp(const KeyRoles &roles);
    void keyResumed(const KeyRoles &roles);

    // SparEnemyAction.cpp
    void TimerEnemyAction_Timer();
    void setArmHeight(std::array<ShapeWidget *, 2> &arm, int height);
    void showPlayerStrength();

    // SparRoundClock.cpp
    void WatchCount_Timer();
    void decide();
    void startInterval();
    void endInterval();
    bool inInterval() const;

    // SparPlayerDown.cpp
    void DownCountTimer_Timer();
    void collapse();
    void riseFromCount();
    void riseAssistTick();
    bool riseHoldApplies() const;

    // SparEnemyDown.cpp
    void EnemyDownUPTimer_Timer();
    void moveFigure(int dy);
    void showEnemyStrength();
    void setSweatVisible(bool visible);

    // SparMatchEnd.cpp
    void endBout();
    void endSparring();
    void returnToHub();

    // SparStats.cpp: the statistics counted where the rules decide.
    // The session being counted, or null outside a match.
    SessionStats *counting();
    // The seconds the round clock shows.
    int secondsLeft() const;
    void countKnockdown(bool playerDown);
    void countBell();
    // Ends the count of the match with the strengths both boxers have now.
    void finishCounting(int winLose, SessionEnding how);
    // Shows the match's statistics when the player asked to see them after each match, and
    // goes on with THEN once they are closed; else goes on at once.
    void showStatsThen(const std::function<void()> &then);

    // Shared by several concerns.
    void setPunchButtonsVisible(bool visible);
    void setPunchButtonsEnabled(bool enabled);
    void standFigure();
    void setTop(QWidget *widget, int top);
    int topOf(const QWidget *widget) const;
    void setWidthTwips(QWidget *widget, int width);
    int enemyRow() const;
    int enemyFullStrength() const;

    Game &m_game;
    Timer m_watchCount;
    Timer m_timerEnemyAction;
    Timer m_downCountTimer;
    Timer m_enemyDownUpTimer;
    Timer m_riseAssist;
    int m_windowWidth = 0;

    KeyBindings *m_keys = nullptr;
    // The colour the mouse last gave the guard circle; the guard key held guards over it.
    QColor m_mouseGuardFill;
    bool m_keyGuard = false;
    // The get-up key went down on WakeUp, so its release belongs to WakeUp, not to the guard.
    bool m_keyOnWakeUp = false;
    // The get-up key's last release ended a hold on WakeUp rather than the guard.
    bool m_keyEndedWakeUp = false;
    // This press of WakeUp was counted by the rise assist; its click must not count again.
    bool m_clickTakenByHold = false;

    QWidget *m_picture = nullptr;
    QLabel *m_head = nullptr;
    std::array<LineWidget *, 8> m_sweat{};
    QLabel *m_lblCount = nullptr;
    std::array<ShapeWidget *, 2> m_rightArm{};
    std::array<ShapeWidget *, 2> m_leftArm{};
    ShapeWidget *m_face = nullptr;
    std::array<ShapeWidget *, 4> m_front{};
    std::array<ShapeWidget *, 4> m_back{};
    std::array<ShapeWidget *, 2> m_leg{};

    QPushButton *m_leftStraight = nullptr;
    QPushButton *m_rightStraight = nullptr;
    QPushButton *m_leftBody = nullptr;
    QPushButton *m_rightBody = nullptr;
    ShapeWidget *m_guardCircle = nullptr;
    // The guard circle's caption: "ガード" in its middle, the longer "ガード中" across the
    // circle's whole width there.
    static constexpr QRect GuardCaptionPlace{1920, 4440, 615, 255};
    static constexpr QRect WideGuardCaptionPlace{1830, 4440, 795, 255};
    QLabel *m_guardCaption = nullptr;
    QPushButton *m_wakeUp = nullptr;
    QLabel *m_timerWatch = nullptr;
    std::array<QLabel *, 2> m_sparHP{};
    std::array<QLabel *, 2> m_strengthCaptions{};

    // What the texts that follow the fight show, kept so that another language shows the same.
    int m_shownRound = 0;
    QString m_shownRounds = QStringLiteral("4");
    // No strength yet: the design's own caption.
    std::array<std::optional<QString>, 2> m_shownSparStrength{};
    Cell m_shownEnemyName;
    // 休め！ on WakeUp is the only mark of the interval.
    bool m_restCall = false;
    bool m_guardCaptionWide = false;

    QLabel *m_lblKaisen = nullptr;
    QLabel *m_nowRound = nullptr;
    QLabel *m_myName = nullptr;
    ShapeWidget *m_myHPMax = nullptr;
    ShapeWidget *m_myHPNow = nullptr;
    static constexpr int ClientWidth = 8385;
    static constexpr int EnemyNameLeft = 4920;
    static constexpr double EnemyNamePointSize = 18;
    GameLabel *m_enName = nullptr;
    QLabel *m_versus = nullptr;
    ShapeWidget *m_enHPMax = nullptr;
    ShapeWidget *m_enHPNow = nullptr;
};

/*
 * Shows a dialog with one activity's explanation, chosen by the game state's varSetsumeiNo, and
 * keeps that activity's screen on hold until the dialog goes away. The constructor lays out the
 * title, a read-only scrolling text, a check box and OK, holds the screen and fills every text
 * through retranslate, which runs again on each language change. OK calls close(), so OK and the
 * close box both reach closeEvent and then finish. finish runs once: it records a ticked box in
 * varSetsumeiOff, hides and schedules deletion, releases the screen, plays the gong and, for the
 * bout in bout mode, emits firstBell(true).
 */
#include "training/Setsumei.h"

#include "app/Game.h"
#include "hub/ActivityScreen.h"
#include "platform/GameLabel.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Client area size passed to setClientSizeTwips; every control placed below fits inside it, e.g.
// the text box ends at 120 + 4215 = 4335 across and OK at 2760 + 495 = 3255 down.
constexpr int ClientWidth = 4500;
constexpr int ClientHeight = 3405;
} // namespace

Setsumei::Setsumei(Game &game, ActivityScreen *screen) : m_game(game), m_screen(screen)
{
    setObjectName(QStringLiteral("Setsumei"));
    // Only a title bar and a close box; closing still goes through closeEvent, so the close box
    // does the same work as OK.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(this, ClientWidth, ClientHeight);

    m_title = new GameLabel(this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(gothicFont(18));
    QPalette blue = m_title->palette();
    blue.setColor(QPalette::WindowText, vbColor(0xFF0000));
    m_title->setPalette(blue);
    placeTwips(m_title, 1200, 120, 2055, 375);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("lblSetsumei"));
    m_text->setFont(gothicFont(9, false));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab reaches the text so that a long one scrolls by keyboard; a click still leaves the focus on OK.
    m_text->setFocusPolicy(Qt::TabFocus);
    placeTwips(m_text, 120, 600, 4215, 1695);

    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_check->setFont(gothicFont(9, false));
    placeTwips(m_check, 840, 2280, 2895, 375);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(gothicFont(12));
    // Enter and Space press OK from the start, as in a message box.
    ok->setAutoDefault(true);
    ok->setFocus();
    placeTwips(ok, 1800, 2760, 975, 495);
    // close() sends a close event, so the real work stays in closeEvent and finish, the one path
    // OK and the close box share.
    connect(ok, &QPushButton::clicked, this, &Setsumei::close);

    // Form_Load: the activity's setup has just started its timers; they wait for OK.
    if (m_screen)
        m_screen->holdActivity();
    // Fills every text; it is called last, once the controls it writes to exist.
    retranslate();
}

void Setsumei::retranslate()
{
    setWindowTitle(tr("チュートリアル"));
    m_title->setText(tr("会長の説明"));
    m_check->setText(tr("次回からこの説明を表示しない"));
    // An empty or out-of-range number leaves the text box as it stands, which is empty in a new
    // dialog.
    if (const std::optional<Activity> activity = activityOf(m_game.state().varSetsumeiNo))
        m_text->setPlainText(explanation(*activity));
}

void Setsumei::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

std::optional<Activity> Setsumei::activityOf(const Cell &setsumeiNo)
{
    // An empty cell names no activity, whatever toInt would make of it.
    if (setsumeiNo.isEmpty())
        return std::nullopt;
    const int number = setsumeiNo.toInt();
    // Only numbers from ActivitySandBag to ActivityBout inclusive reach the cast; anything else,
    // negative numbers included, gives none.
    if (number < ActivitySandBag || number > ActivityBout)
        return std::nullopt;
    return static_cast<Activity>(number);
}

QString Setsumei::explanation(Activity activity)
{
    // Each text goes through tr, so the language in force is used; adjacent literals join into one
    // source string.
    switch (activity) {
    case ActivitySandBag:
        return tr("サンドバッグのある位置にパンチするのだ！真ん中にあるときはジャブ！揺れて左に動いたら左スト"
                  "レート！"
                  "さらに左に動いたら左フックじゃ！！さあ、コツをつかむためにとにかくやってみるのじゃ！");
    case ActivityPunchingBall:
        return tr("まずは一発パンチを当てるのじゃ！そうするとパンチングボールが動くから、ボールが真ん中に来た"
                  "ときに合わせて"
                  "パンチするのじゃ！パンチングボールはどんどん速くなってくから動体視力のいい練習になるぞい。"
                  "さあ、コツをつかむためにとにかくやってみるのじゃ！");
    case ActivitySparring:
        return tr(
            "相手のガードが空いているところにパンチを叩き込め！！ガードされると与えるダメージが一気に低くなる"
            "から"
            "気を付けるのじゃ！逆にこっちもガードしなければならない！普段は「ガード」にマウスカーソルを置いて"
            "相手の攻撃をガードするのじゃ！ガードしてる間はガードサークルが青色になるぞい。"
            "逆にガードしてないときは赤くなってるから要注意じゃ！\r\n"
            "もしダウンしてしまったらカウントが１０になる前に「立つ！」ボタンを連打しまくるのじゃ！"
            "まあスパーリングだからそんなに気負うこともない。とにかくコツをつかむのが大事じゃ！");
    case ActivityBout:
        return tr("ついに試合じゃ！基本はスパーリングと変わらないが、１ラウンドじゃ終わらないから"
                  "集中力と精神力が必要じゃ！今までの練習の成果を出してがんばれ！！");
    }
    // Reached only for a value that is none of the listed activities; activityOf never hands such
    // a value over, so callers get an empty string only in that case.
    return {};
}

void Setsumei::closeEvent(QCloseEvent *event)
{
    finish();
    event->accept();
}

void Setsumei::finish()
{
    // A second close event can arrive before deleteLater takes effect; the flag keeps the record,
    // release, gong and signal to a single run.
    if (m_finished)
        return;
    m_finished = true;
    GameState &state = m_game.state();
    // The flag only ever goes from shown to switched off; an unticked box leaves it alone.
    if (const std::optional<Activity> activity = activityOf(state.varSetsumeiNo);
        activity && m_check->isChecked())
        state.varSetsumeiOff[*activity] = 1;
    hide();
    // Deletion is deferred, so m_game and m_screen can still be used for the rest of this call.
    deleteLater();
    if (m_screen) {
        // Pairs with holdActivity in the constructor; the screen's form is enabled again as well.
        m_screen->releaseActivity();
        m_screen->form()->setEnabled(true);
    }
    m_game.sound().play(QStringLiteral("gong.wav"));
    // The signal comes after the gong, and only when the cell holds the bout and the spar mode is
    // the bout.
    if (state.varSetsumeiNo == Cell(ActivityBout) && state.varSparMode == SparModeBout)
        emit m_game.firstBell(true);
}

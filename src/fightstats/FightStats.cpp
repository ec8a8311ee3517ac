/*
 * Shows the statistics card of one bout or sparring session. The card has a title, the bout line,
 * the result, two notes, a fourteen-column grid with one row per round plus a total row, and a row
 * of centred buttons. There are two ways in. showBout looks a bout up in the fight log and
 * disables the opener until OK. showAfterMatch takes a session that has just ended and a
 * continuation that runs when the card closes. Both store a copy of the session and call fill.
 * retranslate resets the fixed texts and refills. sizeGrid applies the twips sizes again whenever
 * ScreenScale changes.
 */
#include "fightstats/FightStats.h"

#include "app/Game.h"
#include "data/Roster.h"
#include "platform/CloseKeys.h"
#include "platform/GameLabel.h"
#include "platform/ScreenScale.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <utility>

namespace {
// The card's layout in twips, converted to pixels when each widget is placed.
constexpr int ClientWidth = 10890;
constexpr int ClientHeight = 6075;
constexpr int GridLeft = 120;
constexpr int GridTop = 1440;
constexpr int GridWidth = 10650;
constexpr int GridHeight = 3900;
// Every column is the same width. Fourteen of them make 10500 twips, which fits inside GridWidth's
// 10650, so the grid needs no horizontal scroll bar.
constexpr int ColumnWidth = 750;
constexpr int HeaderHeight = 510;
constexpr int RowHeight = 255;
// The buttons' row. Its left edge is computed by placeButtons from how many buttons there are.
constexpr int ButtonTop = 5460;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 495;
constexpr int ButtonGap = 240;

// The grid's columns, in order: the round, the player's punches by how they ended and the
// damage they did, the opponent's punches, the knockdowns and both strengths at the bell.
constexpr std::array<const char *, 14> ColumnTitles{
    QT_TRANSLATE_NOOP("FightStats", "ラウンド"),
    QT_TRANSLATE_NOOP("FightStats", "パンチ"),
    QT_TRANSLATE_NOOP("FightStats", "強打"),
    QT_TRANSLATE_NOOP("FightStats", "命中"),
    QT_TRANSLATE_NOOP("FightStats", "ガード\nされた"),
    QT_TRANSLATE_NOOP("FightStats", "その他"),
    QT_TRANSLATE_NOOP("FightStats", "与えた\nダメージ"),
    QT_TRANSLATE_NOOP("FightStats", "相手の\nパンチ"),
    QT_TRANSLATE_NOOP("FightStats", "うち\nガード"),
    QT_TRANSLATE_NOOP("FightStats", "受けた\nダメージ"),
    QT_TRANSLATE_NOOP("FightStats", "奪った\nダウン"),
    QT_TRANSLATE_NOOP("FightStats", "奪われた\nダウン"),
    QT_TRANSLATE_NOOP("FightStats", "自分の\n体力"),
    QT_TRANSLATE_NOOP("FightStats", "相手の\n体力"),
};

// Minutes, then seconds padded to two digits. For example, 125 seconds left gives 125/60 = 2 and
// 125%60 = 5, so the text is "2:05".
QString clockText(int secondsLeft)
{
    return QStringLiteral("%1:%2").arg(secondsLeft / 60).arg(secondsLeft % 60, 2, 10, QLatin1Char('0'));
}

// A negative strength is shown as an empty cell instead of a number.
QString strengthText(int strength)
{
    return strength < 0 ? QString() : QString::number(strength);
}

// The texts follow ColumnTitles one for one. scored and suffered are passed in separately because
// the knockdowns are counted on the session, not on the round.
QStringList rowTexts(const QString &label, const RoundStats &round, int scored, int suffered)
{
    return {label,
            QString::number(round.punchesThrown()),
            QString::number(round.punchesWith(PunchOutcome::LandedHard)),
            QString::number(round.punchesWith(PunchOutcome::Landed)),
            QString::number(round.punchesWith(PunchOutcome::Guarded)),
            QString::number(round.punchesWith(PunchOutcome::Outside)),
            QString::number(round.damageDealt),
            QString::number(round.opponentPunches),
            QString::number(round.opponentPunchesGuarded),
            QString::number(round.damageTaken),
            QString::number(scored),
            QString::number(suffered),
            strengthText(round.playerStrengthAtBell),
            strengthText(round.opponentStrengthAtBell)};
}
} // namespace

FightStats::FightStats(Game &game) : m_game(game)
{
    setObjectName(QStringLiteral("FightStats"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(this, ClientWidth, ClientHeight);

    // The label's name "Label1" is how a script reaches it as a control.
    m_title = new GameLabel(QString(), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(gothicFont(15.75));
    placeTwips(m_title, 120, 120, 3000, 375);

    // The one-line texts are aligned left and centred vertically. Callers place each one
    // themselves.
    auto addLine = [this](const QString &name, double pointSize, bool bold) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setFont(gothicFont(pointSize, bold));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    // The bout and its result stand beside the title; the notes below them take the card's width.
    m_bout = addLine(QStringLiteral("lblBout"), 12, true);
    // The width ClientWidth - 3360 is 7530 twips. Starting at 3240, the line ends at 10770,
    // leaving the same 120-twip margin on the right as the title has on the left.
    placeTwips(m_bout, 3240, 120, ClientWidth - 3360, 330);
    m_result = addLine(QStringLiteral("lblResult"), 12, true);
    placeTwips(m_result, 3240, 480, ClientWidth - 3360, 330);
    m_decisionNote = addLine(QStringLiteral("lblDecision"), 9, false);
    // The notes run from 120 to ClientWidth - 120, the same span as the grid below them.
    placeTwips(m_decisionNote, 120, 900, ClientWidth - 240, 255);
    m_missingNote = addLine(QStringLiteral("lblNoData"), 9, false);
    placeTwips(m_missingNote, 120, 1155, ClientWidth - 240, 255);

    // The grid starts with no rows. fill sets the row count each time a session is shown.
    m_grid = new QTableWidget(0, static_cast<int>(ColumnTitles.size()), this);
    m_grid->setObjectName(QStringLiteral("grdStats"));
    m_grid->setFont(gothicFont(9, false));
    m_grid->horizontalHeader()->setFont(gothicFont(9, false));
    // Fixed sections mean the header's and rows' sizes come only from sizeGrid, not from the user
    // or the contents.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(m_grid, GridLeft, GridTop, GridWidth, GridHeight);
    // Sized now and again on each ScreenScale change, so the twips sizes follow the scale.
    sizeGrid();
    connect(&ScreenScale::instance(), &ScreenScale::changed, this, &FightStats::sizeGrid);

    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(gothicFont(12));
    connect(ok, &QPushButton::clicked, this, &FightStats::Command1_Click);
    // OK is added first, and retranslate, showBout and showAfterMatch all reach it as
    // m_buttons.first().
    addButton(ok);
    new CloseKeys(*this, *ok);
    // A bout shown here plays again from its film; a sparring session has none.
    m_watch = new QPushButton(this);
    m_watch->setObjectName(QStringLiteral("cmdWatch"));
    m_watch->setFont(gothicFont(12));
    connect(m_watch, &QPushButton::clicked, this,
            [this] { m_game.watchBout(*this, m_session ? m_session->boutNumber : 0, false); });
    addButton(m_watch);

    retranslate();
}

// Each added button goes at the end of the row, and the whole row is placed again around the new
// width.
void FightStats::addButton(QPushButton *button)
{
    button->setParent(this);
    m_buttons.append(button);
    placeButtons();
}

void FightStats::placeButtons()
{
    // The row of buttons stands in the middle of the card, OK first.
    const int count = static_cast<int>(m_buttons.size());
    // Two buttons make 2*1095 + 240 = 2430 twips. The row then starts at (10890 - 2430)/2 = 4230,
    // which puts OK at 4230 and the second button at 5565.
    const int rowWidth = count * ButtonWidth + (count - 1) * ButtonGap;
    int left = (ClientWidth - rowWidth) / 2;
    for (QPushButton *button : m_buttons) {
        placeTwips(button, left, ButtonTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + ButtonGap;
    }
}

// Twips go to pixels at the current scale. fill calls this again after changing the row count.
void FightStats::sizeGrid()
{
    m_grid->horizontalHeader()->setFixedHeight(twipsToPixels(HeaderHeight));
    m_grid->verticalHeader()->setDefaultSectionSize(twipsToPixels(RowHeight));
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnWidth(column, twipsToPixels(ColumnWidth));
}

// Runs from the constructor after both buttons exist, and again on every language change. The
// final fill renders again the texts built from tr, such as the bout line, the result and the row
// labels.
void FightStats::retranslate()
{
    setWindowTitle(tr("試合データ"));
    m_title->setText(tr("試合データ"));
    m_buttons.first()->setText(tr("OK"));
    m_watch->setText(tr("もう一度見る"));
    QStringList titles;
    // The titles are stored untranslated. They are translated here under the context they were
    // marked with.
    for (const char *title : ColumnTitles)
        titles.append(QCoreApplication::translate("FightStats", title));
    m_grid->setHorizontalHeaderLabels(titles);
    fill();
}

// For KO and TKO, a winLose of 2 is a loss and any other value a win. A decision reads 1 as a win,
// 2 as a loss and anything else as a draw, and shows no clock. For example, a KnockOut in round 3
// with 45 seconds left and winLose 1 gives "3R 0:45 KO勝ち". SessionEnding::None gives an empty
// text.
QString FightStats::resultText(const SessionStats &session) const
{
    const int round = session.endRound;
    const QString clock = clockText(session.endSecondsLeft);
    switch (session.ending) {
    case SessionEnding::KnockOut:
        return session.winLose == 2 ? tr("%1R %2 KO負け").arg(round).arg(clock)
                                    : tr("%1R %2 KO勝ち").arg(round).arg(clock);
    case SessionEnding::Stoppage:
        return session.winLose == 2 ? tr("%1R %2 TKO負け").arg(round).arg(clock)
                                    : tr("%1R %2 TKO勝ち").arg(round).arg(clock);
    case SessionEnding::Decision:
        if (session.winLose == 1) return tr("%1R 判定勝ち").arg(round);
        if (session.winLose == 2) return tr("%1R 判定負け").arg(round);
        return tr("%1R 判定ドロー").arg(round);
    case SessionEnding::TimeUp:
        return tr("%1R 終了").arg(round);
    case SessionEnding::Collapse:
        return tr("%1R %2 力つきた").arg(round).arg(clock);
    case SessionEnding::None:
        break;
    }
    return {};
}

// NoBoutYet is checked before the load state, so it wins whatever the load state is. Otherwise the
// way the fight data file was loaded explains the gap. When it loaded, only the generic "no data
// for this bout" is left.
QString FightStats::missingText() const
{
    if (m_missing == Missing::NoBoutYet) return tr("まだ試合をしていません。");
    switch (m_game.fightStatsLoad()) {
    case FightStatsLoad::Missing:
        return tr(
            "このセーブデータには試合データのファイルがないため、ロードより前の試合のデータはありません。");
    case FightStatsLoad::Broken:
        return tr("試合データのファイルが壊れていて読めないため、ロードより前の試合のデータはありません。");
    case FightStatsLoad::Foreign:
        return tr("試合データのファイルがこのセーブデータのものではないため、ロードより前の試合のデータはあり"
                  "ません。");
    case FightStatsLoad::Loaded:
        break;
    }
    return tr("この試合のデータはありません。");
}

// The replay button is enabled only for a session whose bout number is above 0. clearContents
// drops the old cells but keeps the row count, so each branch below sets the count it needs.
void FightStats::fill()
{
    m_watch->setEnabled(m_session && m_session->boutNumber > 0);
    m_grid->clearContents();
    m_decisionNote->hide();
    if (!m_session) {
        m_grid->setRowCount(0);
        m_bout->clear();
        m_result->clear();
        m_missingNote->setText(missingText());
        // The note is hidden only when m_missing is Nothing. Both ways into the card that leave
        // m_session empty set NoBoutYet or NotCounted.
        m_missingNote->setVisible(m_missing != Missing::Nothing);
        return;
    }
    m_missingNote->hide();
    const SessionStats &session = *m_session;
    if (session.kind == SessionKind::Sparring)
        m_bout->setText(tr("スパーリング（%1日目）").arg(session.day));
    else
        // One pass, so that a name holding a marker such as %3 is shown as it is.
        m_bout->setText(
            tr("第%1戦　対 %2（%3日目）")
                .arg(QString::number(session.boutNumber), rosterText(session.opponent), QString::number(session.day)));
    m_result->setText(resultText(session));
    // Landing more than the opponent wins nothing on the judges' cards.
    if (session.ending == SessionEnding::Decision) {
        m_decisionNote->setText(
            tr("判定はダウンの数だけで決まります。パンチの数や体力は判定に関係しません。"));
        m_decisionNote->show();
    }

    // One row per recorded round, then the totals. Three rounds give four rows, and the last row
    // is "合計".
    QList<QStringList> rows;
    for (int round = 1; round <= session.rounds.size(); ++round)
        rows.append(rowTexts(tr("%1R").arg(round), session.rounds[round - 1],
                             session.knockdownsOf(BoxerSide::Opponent, round),
                             session.knockdownsOf(BoxerSide::Player, round)));
    rows.append(rowTexts(tr("合計"), session.total(), session.knockdownsOf(BoxerSide::Opponent),
                         session.knockdownsOf(BoxerSide::Player)));
    m_grid->setRowCount(static_cast<int>(rows.size()));
    sizeGrid();
    // The round column and the total row take the header's button brush, so they look like fixed
    // headings.
    const QBrush fixedColour = m_grid->horizontalHeader()->palette().brush(QPalette::Button);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column) {
            auto *cell = new QTableWidgetItem(rows[row][column]);
            cell->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (column == 0 || row == rows.size() - 1) cell->setBackground(fixedColour);
            m_grid->setItem(row, column, cell);
        }
}

// The card keeps its own copy of the logged session. A bout number below 1 means there has been no
// bout yet, while a missing later bout means it was not counted. Clearing m_then makes OK enable
// the opener again.
void FightStats::showBout(int boutNumber, QWidget &opener)
{
    const SessionStats *session = m_game.fightLog().bout(boutNumber);
    m_session = session ? std::optional<SessionStats>(*session) : std::nullopt;
    m_missing = session ? Missing::Nothing : boutNumber < 1 ? Missing::NoBoutYet : Missing::NotCounted;
    m_then = nullptr;
    m_opener = &opener;
    opener.setEnabled(false);
    fill();
    m_buttons.first()->setFocus(Qt::OtherFocusReason);
    showCentredOver(*this, &opener);
}

// No opener is disabled here and none is remembered. Closing runs then instead.
void FightStats::showAfterMatch(const SessionStats &session, const QWidget &over,
                                const std::function<void()> &then)
{
    m_session = session;
    m_missing = Missing::Nothing;
    m_then = then;
    m_opener = nullptr;
    fill();
    m_buttons.first()->setFocus(Qt::OtherFocusReason);
    showCentredOver(*this, &over);
}

// std::exchange clears m_then before calling it. If then opens the card again with a new
// continuation, that continuation is kept, and a second close does not run the old one again.
void FightStats::Command1_Click()
{
    hide();
    // Whatever waited for the card goes on once it has closed.
    if (m_then) {
        const std::function<void()> then = std::exchange(m_then, nullptr);
        then();
    } else if (m_opener) {
        m_opener->setEnabled(true);
    }
}

// Every way of closing goes through OK, so the opener is enabled again or the continuation runs.
void FightStats::closeEvent(QCloseEvent *event)
{
    event->accept();
    Command1_Click();
}

void FightStats::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

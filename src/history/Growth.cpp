/*
 * Builds the career-history window from labels, the chart and two buttons placed in twips, and
 * fills it from the game each time it is shown. showOver disables the screen it opens over, then
 * subOriginal hands the chart the history, the player's name and the hit rate of each finished
 * bout, and sets the note. OK and the close box both re-enable whichever screen opener() picks
 * from varEndFlag. Each language change rewrites the texts, and the note only once it has text.
 */
#include "history/Growth.h"

#include "app/Game.h"
#include "ending/Ending.h"
#include "history/GrowthChart.h"
#include "hub/MainCommand.h"
#include "platform/CloseKeys.h"
#include "platform/NamedText.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/core/SafeFileWrite.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
// The window's inner size in twips, as setClientSizeTwips takes it.
constexpr int ClientWidth = 10800;
constexpr int ClientHeight = 6960;
} // namespace

Growth::Growth(Game &game) : m_game(game)
{
    setObjectName(QStringLiteral("Growth"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(this, ClientWidth, ClientHeight);

    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(gothicFont(20.25));
    title->setAlignment(Qt::AlignCenter);
    placeTwips(title, 3600, 120, 3600, 420);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setFont(gothicFont(9, false));
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(m_note, 120, 600, 10560, 255);

    m_chart = new GrowthChart(this);
    m_chart->setFont(gothicFont(8.25, false));
    placeTwips(m_chart, 120, 900, 10560, 5280);

    auto *save = new QPushButton(this);
    save->setObjectName(QStringLiteral("cmdSavePicture"));
    save->setFont(gothicFont(9));
    placeTwips(save, 120, 6360, 2040, 435);
    connect(save, &QPushButton::clicked, this, &Growth::savePicture);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setFont(gothicFont(12));
    placeTwips(m_ok, 4852, 6300, 1095, 495);
    connect(m_ok, &QPushButton::clicked, this, &Growth::okClicked);
    new CloseKeys(*this, *m_ok);
    // Runs last because retranslate reads m_note. The note is still empty here, so it stays blank
    // until subOriginal fills it.
    retranslate();
}

void Growth::retranslate()
{
    setWindowTitle(tr("成長記録"));
    setNamedText(*this, QStringLiteral("Label1"), tr("成長記録"));
    setNamedText(*this, QStringLiteral("cmdSavePicture"), tr("画像として保存"));
    // The note is written when the screen opens; a note already written changes language.
    if (!m_note->text().isEmpty())
        showNote();
}

void Growth::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Growth::showNote()
{
    const int startDay = m_game.history().startDay();
    // A history starting on day 1 hides the note. One starting on day 30 shows it with 30 in both
    // places.
    if (startDay > 1) {
        m_note->setText(tr("このセーブデータには%1日目より前の記録がないため、%1日目からの記録です。").arg(startDay));
        m_note->show();
    } else {
        m_note->clear();
        m_note->hide();
    }
}

void Growth::subOriginal()
{
    const CareerHistory &history = m_game.history();
    m_chart->setHistory(history, m_game.state().Chara(CharaTable::PlayerRow, CharaTable::Name).toText());
    // Keyed by day: when two finished bouts share a day, the later session's percentage replaces
    // the earlier one.
    QHash<int, int> accuracy;
    for (const SessionStats &session : m_game.fightLog().sessions())
        if (session.kind == SessionKind::Bout && session.finished())
            if (const std::optional<int> percent = session.accuracyPercent())
                accuracy.insert(session.day, *percent);
    m_chart->setBoutAccuracy(accuracy);
    showNote();
}

void Growth::showOver(QWidget &opener)
{
    opener.setEnabled(false);
    subOriginal();
    // An Enter at once closes the screen, never opens the file box.
    m_ok->setFocus(Qt::OtherFocusReason);
    showCentredOver(*this, &opener);
}

void Growth::savePicture()
{
    const QString boxer = m_game.state().Chara(CharaTable::PlayerRow, CharaTable::Name).toText();
    // For a boxer named Ken this suggests "Ken_成長記録.png" in the current directory, before
    // translation.
    const QString suggested = QDir::current().filePath(tr("%1_成長記録.png").arg(boxer));
    const QString path = m_game.prompter().saveFileName(tr("画像として保存"), suggested, tr("PNG 画像 (*.png)"));
    // An empty path returns with nothing written and no message.
    if (path.isEmpty())
        return;
    // Made in memory and written as a save is, whole or not at all: a full disk leaves any old
    // picture as it was.
    QByteArray picture;
    QBuffer buffer(&picture);
    // The checks run in order and stop at the first failure: open the buffer, encode the chart's
    // grab as PNG, then write the file. Any of the three gives the same message.
    if (!buffer.open(QIODevice::WriteOnly) || !m_chart->grab().save(&buffer, "PNG") ||
        !writeFileSafely(path, picture)) {
        m_game.message(tr("「%1」に画像を保存できませんでした。").arg(QDir::toNativeSeparators(path)));
    }
}

QWidget &Growth::opener()
{
    // Only a varEndFlag of exactly 1 picks the ending; any other value picks the hub.
    if (m_game.state().varEndFlag == 1)
        return m_game.ending();
    return m_game.hub();
}

void Growth::okClicked()
{
    hide();
    opener().setEnabled(true);
}

void Growth::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close; the chosen opener is then re-enabled as okClicked does.
    event->accept();
    opener().setEnabled(true);
}

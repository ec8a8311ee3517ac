/*
 * Builds the player's own status card: the shared card plus a second frame of training totals, one
 * block for the sandbag and one for the punching ball. subOriginal fills the card from playerCard
 * and the totals from trainingTotals. opener returns the ending screen when varEndFlag is 1 and
 * the hub otherwise.
 */
#include "info/MyStatus.h"

#include "app/Game.h"
#include "ending/Ending.h"
#include "hub/MainCommand.h"
#include "info/core/BoxerCard.h"
#include "info/core/TrainingTotals.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"

#include <QLabel>

MyStatus::MyStatus(Game &game)
    : BoxerCardForm(game, QStringLiteral("MyStatus"), QStringLiteral("My Status"),
                    QT_TRANSLATE_NOOP("BoxerCardForm", "ステータス"))
{
    auto *frame = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, this, QStringLiteral("Shape2"));
    frame->setFill(Qt::white);
    placeTwips(frame, 120, 2640, 5175, 1455);
    // Lowered below all its siblings, so the base card's labels and the block labels made after it
    // are drawn over its fill.
    frame->lower();

    for (int block = 0; block < 2; ++block) {
        // Block 0 starts at 2730 and block 1 at 3405, with their rows 300 lower at 3030 and 3705.
        const int top = 2730 + block * 675;
        m_headings[block] = addLabel(QStringLiteral("Label2(%1)").arg(block), {}, 240, top, 3600, 255);
        const int rowTop = top + 300;
        // Block 0 uses Label6(5) and (6) for captions and (9) and (10) for values; block 1 uses
        // (7), (8), (11) and (12).
        m_hitCaptions[block] =
            addLabel(QStringLiteral("Label6(%1)").arg(5 + 2 * block), {}, 600, rowTop, 855, 255);
        m_missCaptions[block] =
            addLabel(QStringLiteral("Label6(%1)").arg(6 + 2 * block), {}, 2880, rowTop, 735, 255);
        m_totals[2 * block] =
            addValue(QStringLiteral("Label6(%1)").arg(9 + 2 * block), 1440, rowTop, 1095, 255);
        m_totals[2 * block + 1] =
            addValue(QStringLiteral("Label6(%1)").arg(10 + 2 * block), 3600, rowTop, 1095, 255);
    }
    // Called with its class name because the constructor cannot reach a subclass override; it also
    // runs the base class's texts.
    MyStatus::retranslate();
}

void MyStatus::retranslate()
{
    BoxerCardForm::retranslate();
    m_headings[0]->setText(tr("サンドバックの練習結果"));
    m_headings[1]->setText(tr("パンチングボールの練習結果"));
    for (int block = 0; block < 2; ++block) {
        m_hitCaptions[block]->setText(tr("ヒット："));
        m_missCaptions[block]->setText(tr("ミス："));
    }
}

void MyStatus::subOriginal()
{
    const GameState &state = m_game.state();
    showCard(playerCard(state));
    const TrainingTotals totals = trainingTotals(state);
    // Even slots of m_totals hold hits and odd slots hold misses: 0 and 1 for the sandbag, 2 and 3
    // for the punching ball.
    m_totals[0]->setText(totals.sandHit);
    m_totals[1]->setText(totals.sandMiss);
    m_totals[2]->setText(totals.ballHit);
    m_totals[3]->setText(totals.ballMiss);
}

QWidget &MyStatus::opener()
{
    if (m_game.state().varEndFlag == 1)
        return m_game.ending();
    return m_game.hub();
}

/*
 * Shows the next opponent's card, taken from the row varNextEnemy names, with the chairman's note
 * in a framed, white, word-wrapped box under a caption. The constructor builds the labels once,
 * and subOriginal fills them again each time the screen is opened.
 */
#include "info/NextEnemyData.h"

#include "app/Game.h"
#include "hub/MainCommand.h"
#include "info/core/BoxerCard.h"
#include "platform/GameLabel.h"
#include "platform/Twips.h"

#include <QLabel>

namespace {
QFont messageFont()
{
    return gothicFont(9.75, false);
}
} // namespace

NextEnemyData::NextEnemyData(Game &game)
    : BoxerCardForm(game, QStringLiteral("NextEnemyData"), QStringLiteral("Next Enemy Data"),
                    QT_TRANSLATE_NOOP("BoxerCardForm", "次の対戦相手"))
{
    m_note = addLabel(QStringLiteral("Label4"), {}, 240, 2700, 2400, 255);
    m_message = addLabel(QStringLiteral("Message"), {}, 240, 3000, 4935, 1095);
    m_message->setFont(messageFont());
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setMargin(4);
    m_message->setFrameShape(QFrame::Box);
    m_message->setAutoFillBackground(true);
    // The white fill shows only because autoFillBackground is set just above; without it the
    // palette's Window colour is not painted.
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_message->setPalette(palette);
    // Sets the caption and the base card's texts once here, before any language change arrives.
    NextEnemyData::retranslate();
}

void NextEnemyData::retranslate()
{
    BoxerCardForm::retranslate();
    m_note->setText(tr("会長からの情報"));
}

void NextEnemyData::subOriginal()
{
    // A varNextEnemy outside the table gives an empty card, so the note box is left blank.
    const BoxerCard card = opponentCard(m_game.state(), m_game.state().varNextEnemy);
    showCard(card);
    m_message->setText(card.message);
    // Each opponent's note starts from the card's size; a long one is set smaller to show whole.
    m_message->setFont(messageFont());
    m_message->shrinkToFit();
}

QWidget &NextEnemyData::opener()
{
    return m_game.hub();
}

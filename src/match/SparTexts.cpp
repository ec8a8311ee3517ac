/*
 * Sets every translated text on the fight screen. Each show function records the value it draws in
 * an m_shown field. This lets retranslate redraw the same round, rounds, strengths, enemy name and
 * captions in the new language when a LanguageChange event arrives.
 */
#include "match/Spar.h"

#include "data/Roster.h"
#include "platform/GameFonts.h"
#include "platform/GameLabel.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

void Spar::changeEvent(QEvent *event)
{
    // The texts are redone before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Spar::retranslate()
{
    m_leftStraight->setText(tr("左ストレート"));
    m_leftBody->setText(tr("左ボディー"));
    m_rightStraight->setText(tr("右ストレート"));
    m_rightBody->setText(tr("右ボディー"));
    showBindings();
    for (QLabel *caption : m_strengthCaptions)
        caption->setText(tr("体力："));

    showGuardCaption(m_guardCaptionWide);
    showRestCall(m_restCall);
    showRound(m_shownRound);
    showRounds(m_shownRounds);
    for (int side = 0; side < 2; ++side) {
        if (m_shownSparStrength[side])
            showSparStrength(side, *m_shownSparStrength[side]);
    }
    // Until a strength has been shown, the sparring labels keep their bare captions.
    if (!m_shownSparStrength[0])
        m_sparHP[0]->setText(tr("自分の体力:"));
    if (!m_shownSparStrength[1])
        m_sparHP[1]->setText(tr("相手の体力: "));
    // The clock, the count, the round and VS keep the Gothic, in which their figures fit their boxes.
    for (QLabel *figures : {m_timerWatch, m_lblCount, m_nowRound, m_versus})
        keepGothicFace(*figures);
    if (!m_shownEnemyName.isEmpty())
        showEnemyName(m_shownEnemyName);
}

void Spar::showRound(int round)
{
    m_shownRound = round;
    // Round 0 shows as round 1, written with a full-width R.
    m_nowRound->setText(round == 0 ? tr("1Ｒ") : tr("%1R").arg(round));
}

void Spar::showRounds(const QString &rounds)
{
    m_shownRounds = rounds;
    m_lblKaisen->setText(tr("%1回戦").arg(rounds));
}

void Spar::showSparStrength(int side, const QString &strength)
{
    m_shownSparStrength[side] = strength;
    m_sparHP[side]->setText(side == 0 ? tr("自分の体力：%1").arg(strength) : tr("相手の体力：%1").arg(strength));
}

void Spar::showEnemyName(const Cell &name)
{
    m_shownEnemyName = name;
    m_enName->setText(rosterText(name));
    m_enName->setFont(gothicFont(EnemyNamePointSize));
    // The opponent's name label sizes itself to its text, up to the window's edge; a longer
    // name (a romanised one) is set smaller to show whole.
    const int room = ClientWidth - EnemyNameLeft;
    // The width is clamped to room, the space from EnemyNameLeft to the client's right edge, and
    // shrinkToFit then works inside that width.
    placeTwips(m_enName, EnemyNameLeft, 4560, std::min(room, pixelsToTwips(m_enName->sizeHint().width())), 495);
    m_enName->shrinkToFit();
}

void Spar::showRestCall(bool rest)
{
    m_restCall = rest;
    m_wakeUp->setText(rest ? tr("休め！") : tr("立て！"));
}

void Spar::showGuardCaption(bool guarding)
{
    m_guardCaptionWide = guarding;
    m_guardCaption->setText(guarding ? tr("ガード中") : tr("ガード"));
    // The caption moves to the wide place while the outline cue shows guarding, and back to the
    // normal place otherwise.
    const QRect place = guarding ? WideGuardCaptionPlace : GuardCaptionPlace;
    placeTwips(m_guardCaption, place.left(), place.top(), place.width(), place.height());
}

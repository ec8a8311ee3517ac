#include "match/Spar.h"

#include "app/Game.h"
#include "input/InputText.h"
#include "input/KeyBindings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

std::array<Spar::PunchAction, 4> Spar::punchActions() const
{
    return {{
        {InputAction::LeftStraight, m_leftStraight},
        {InputAction::LeftBody, m_leftBody},
        {InputAction::RightStraight, m_rightStraight},
        {InputAction::RightBody, m_rightBody},
    }};
}

void Spar::bindKeys()
{
    const InputBindings &bindings = m_game.options().bindings;
    // One key may both get up and guard or punch (Space gets up while 立て！ shows, else guards).
    QHash<int, KeyRoles> roles;
    for (const PunchAction &punch : punchActions())
        roles[bindings.key(punch.action)].punch = punch.button;
    roles[bindings.key(InputAction::Guard)].guard = true;
    roles[bindings.key(InputAction::GetUp)].getUp = true;
    m_keys->unbindAll();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
        const KeyRoles keyRoles = role.value();
        m_keys->bind(
            role.key(), [this, keyRoles] { keyDown(keyRoles); }, [this, keyRoles] { keyUp(keyRoles); },
            [this, keyRoles] { keyResumed(keyRoles); });
    }
    showBindings();
}

void Spar::showBindings()
{
    const InputBindings &bindings = m_game.options().bindings;
    for (const PunchAction &punch : punchActions())
        punch.button->setToolTip(
            QStringLiteral("%1 (%2)").arg(punch.button->text(), shownInputs(bindings, punch.action)));
    m_guardCaption->setToolTip(QStringLiteral("%1 (%2)").arg(
        QCoreApplication::translate(InputActionsContext, actionInfo(InputAction::Guard).label),
        shownInputs(bindings, InputAction::Guard)));
    m_wakeUp->setToolTip(shownInputs(bindings, InputAction::GetUp));
}

void Spar::keyDown(const KeyRoles &roles)
{
    if (roles.getUp && KeyBindings::canClick(m_wakeUp)) {
        m_keyOnWakeUp = true;
        // Held on 立て！ with the rise assist, the key is a held mouse button; otherwise one click.
        if (riseHoldApplies())
            wakeUpPressed();
        else
            m_wakeUp->click();
        return;
    }
    if (roles.guard) {
        m_keyGuard = true;
        showGuard();
    } else if (roles.punch && KeyBindings::canClick(roles.punch)) {
        roles.punch->click();
    }
}

void Spar::keyUp(const KeyRoles &roles)
{
    if (roles.getUp) {
        m_keyEndedWakeUp = m_keyOnWakeUp;
        if (m_keyOnWakeUp) {
            m_keyOnWakeUp = false;
            wakeUpReleased();
            return;
        }
    }
    if (roles.guard) {
        m_keyGuard = false;
        showGuard();
    }
}

void Spar::keyResumed(const KeyRoles &roles)
{
    // The key was held all along: the hold on WakeUp keeps counting on its beat, with no
    // extra click, or the guard goes back up.
    if (roles.getUp && m_keyEndedWakeUp) {
        if (riseHoldApplies()) {
            m_keyOnWakeUp = true;
            m_riseAssist.setEnabled(true);
        }
        return;
    }
    if (roles.guard) {
        m_keyGuard = true;
        showGuard();
    }
}

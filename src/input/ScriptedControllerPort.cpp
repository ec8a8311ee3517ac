#include "input/ScriptedControllerPort.h"

#include "platform/Transcript.h"

void ScriptedControllerPort::rumble(int controller, Rumble rumble)
{
    if (controller != Controller)
        return;
    ++(rumble == Rumble::Short ? m_shortRumbles : m_longRumbles);
    if (m_transcript)
        m_transcript->write(QStringLiteral("rumble"),
                            {rumble == Rumble::Short ? QStringLiteral("short") : QStringLiteral("long")});
}

void ScriptedControllerPort::setButton(const QString &name, bool down)
{
    if (!m_attached) {
        m_attached = true;
        emit attachedChanged();
    }
    emit button(Controller, name, down);
}

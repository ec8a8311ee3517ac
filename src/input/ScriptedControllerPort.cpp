/*
 * Counts the rumbles asked of its one controller, short and long kept apart; rumbles for other
 * controller numbers are ignored.
 */
#include "input/ScriptedControllerPort.h"

void ScriptedControllerPort::rumble(int controller, Rumble rumble)
{
    if (controller == Controller)
        ++(rumble == Rumble::Short ? m_shortRumbles : m_longRumbles);
}

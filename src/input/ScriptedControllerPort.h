#pragma once

#include "input/ControllerPort.h"

// The controller of the script driver and the tests. Its buttons enter through the driver's
// pad lines, where a polled controller's do (PadInput::button), and its rumbles are counted.
// A rumble is no part of the transcript: a record holds the keys and clicks the buttons stood
// for, and its replay, with no controller, rumbles nothing.
class ScriptedControllerPort : public ControllerPort
{
    Q_OBJECT
public:
    // The one controller it has, always attached.
    static constexpr int Controller = 0;

    bool attached() const override { return true; }
    void rumble(int controller, Rumble rumble) override;

    // How many rumbles of that length were asked for.
    int rumbles(Rumble rumble) const { return rumble == Rumble::Short ? m_shortRumbles : m_longRumbles; }

private:
    int m_shortRumbles = 0;
    int m_longRumbles = 0;
};

#pragma once

#include "input/ControllerPort.h"

class Transcript;

// The controller of the script driver and the tests: its buttons are given to it, and its
// rumbles are counted and written to the transcript.
class ScriptedControllerPort : public ControllerPort
{
    Q_OBJECT
public:
    // The one controller it has.
    static constexpr int Controller = 0;

    // Writes to the transcript when given one.
    explicit ScriptedControllerPort(Transcript *transcript = nullptr) : m_transcript(transcript) {}

    bool attached() const override { return m_attached; }
    void rumble(int controller, Rumble rumble) override;

    // Its button goes down or comes up, as a polled controller's would; the first attaches it.
    void setButton(const QString &name, bool down);
    // How many rumbles of that length were asked for.
    int rumbles(Rumble rumble) const { return rumble == Rumble::Short ? m_shortRumbles : m_longRumbles; }

private:
    Transcript *m_transcript;
    bool m_attached = false;
    int m_shortRumbles = 0;
    int m_longRumbles = 0;
};

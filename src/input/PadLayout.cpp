/*
 * Lists, for each screen, the controller buttons it reacts to and the key each one presses there.
 * The table is built on the first call and kept for the program's life.
 */
#include "input/PadLayout.h"

const QList<PadBinding> &padScreenBindings()
{
    // The two Spar `a` rows differ only in the WakeUp condition, and the conditional row is listed
    // first. Space appears for both the right trigger and the right shoulder.
    static const QList<PadBinding> bindings = {
        {QStringLiteral("Spar"), QStringLiteral("x"), Qt::Key_F},
        // On 立て！ or 休め！ `a` is the key that clicks it (and holds it with the rise assist).
        {QStringLiteral("Spar"), QStringLiteral("a"), Qt::Key_Space, QStringLiteral("WakeUp")},
        {QStringLiteral("Spar"), QStringLiteral("a"), Qt::Key_V},
        {QStringLiteral("Spar"), QStringLiteral("y"), Qt::Key_J},
        {QStringLiteral("Spar"), QStringLiteral("b"), Qt::Key_N},
        {QStringLiteral("Spar"), QStringLiteral("righttrigger"), Qt::Key_Space},
        {QStringLiteral("Spar"), QStringLiteral("rightshoulder"), Qt::Key_Space},
        {QStringLiteral("SandBag"), QStringLiteral("x"), Qt::Key_A},
        {QStringLiteral("SandBag"), QStringLiteral("y"), Qt::Key_S},
        {QStringLiteral("SandBag"), QStringLiteral("a"), Qt::Key_D},
        {QStringLiteral("SandBag"), QStringLiteral("b"), Qt::Key_K},
        {QStringLiteral("SandBag"), QStringLiteral("rightshoulder"), Qt::Key_L},
        {QStringLiteral("PunchingBall"), QStringLiteral("a"), Qt::Key_Space},
    };
    // The reference is to a function-local static, so it stays valid after the call.
    return bindings;
}

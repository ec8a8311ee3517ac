#pragma once

#include <QList>
#include <QString>
#include <Qt>

// What a controller's button stands for on a screen: the key it presses there.
struct PadBinding
{
    // The screen's objectName.
    QString form;
    QString button;
    Qt::Key key;
    // When not empty, the binding holds only while that control of the screen could be clicked.
    QString whenClickable = {};
};

// The screens' own buttons, by position on an Xbox-style pad: the fight's punches and guard, the
// sandbag's five punches and the punching ball's punch, each as the key that throws it.
const QList<PadBinding> &padScreenBindings();

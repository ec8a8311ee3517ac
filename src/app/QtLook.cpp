/*
 * Installs ScaledStyle as the application-wide style; QApplication takes ownership of it.
 */
#include "app/QtLook.h"

#include "platform/ScaledStyle.h"

#include <QApplication>

void applyQtLook()
{
    QApplication::setStyle(new ScaledStyle);
}

/*
 * Looks up a descendant of root by name and sets the text its kind shows. QMenu, QAbstractButton
 * and QLabel are tested before plain QWidget because each of them is also a widget, which would
 * otherwise get only a window title.
 */
#include "platform/NamedText.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

void setNamedText(QObject &root, const QString &name, const QString &text)
{
    QObject *named = root.findChild<QObject *>(name);
    if (auto *menu = qobject_cast<QMenu *>(named))
        menu->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(named))
        action->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(named))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(named))
        label->setText(text);
    else if (auto *window = qobject_cast<QWidget *>(named))
        window->setWindowTitle(text);
}

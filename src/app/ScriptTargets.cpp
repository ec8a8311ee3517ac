/*
 * Finds the screens and controls a script names as "FORM.CONTROL" and judges whether they can be
 * used or clicked. form() asks the game for a screen, and control() splits the target at its first
 * dot and searches that screen's children by object name. whyUnusable and canClick check the
 * screen, any modal window over it, and then the control. A button on an unpicked but enabled tab
 * page still counts as clickable, and selectTabPageOf picks such pages before a click.
 */
#include "app/ScriptTargets.h"

#include "app/Game.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMap>
#include <QStackedWidget>
#include <QTabWidget>

namespace {
// A modal window (the About box) takes all input until it closes.
QWidget *modalOver(QWidget *form)
{
    // Only a modal other than the screen itself counts, so a modal screen is never behind itself.
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != form ? modal : nullptr;
}
// The tab control that holds the page, or null when the widget is no tab page.
QTabWidget *tabsOfPage(QWidget *page)
{
    // A QTabWidget holds its pages in an inner QStackedWidget, so the tab control is the page's
    // grandparent.
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}

// Whether the widget shows on its screen once every tab page it lies on is picked.
bool visibleOnceTabPicked(QWidget *form, QWidget *widget)
{
    if (widget->isHidden())
        return false;
    // The walk stops below the screen. A hidden ancestor passes only when it is an enabled tab
    // page, since picking that tab would show it; any other hidden ancestor keeps the widget out
    // of sight.
    for (QWidget *child = widget; child && child != form; child = child->parentWidget()) {
        if (!child->isHidden())
            continue;
        QTabWidget *tabs = tabsOfPage(child);
        const int page = tabs ? tabs->indexOf(child) : -1;
        if (page < 0 || !tabs->isTabEnabled(page))
            return false;
    }
    return true;
}
} // namespace

ScriptTargets::Found ScriptTargets::form(const QString &name) const
{
    Found found;
    found.form = m_game.form(name);
    if (!found.form)
        found.error = QStringLiteral("no screen named %1").arg(name);
    return found;
}

ScriptTargets::Found ScriptTargets::control(const QString &target) const
{
    // "Main.ok" gives screen "Main" and control "ok", and "A.b.c" gives control "b.c". ".ok" (dot
    // 0), "Main." (dot last) and "Main" (dot -1) are refused.
    const qsizetype dot = target.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == target.size() - 1)
        return {nullptr, nullptr, QStringLiteral("%1 is not FORM.CONTROL").arg(target)};
    Found found = form(target.left(dot));
    if (!found.form)
        return found;
    const QString name = target.mid(dot + 1);
    found.control = found.form->findChild<QObject *>(name);
    if (!found.control)
        found.error = QStringLiteral("%1 has no control named %2").arg(target.left(dot), name);
    return found;
}

QString ScriptTargets::whyUnusable(QWidget *form, QObject *control, const QString &target)
{
    // The screen is checked before the control, so the message gives the outermost reason.
    if (!form->isVisible())
        return QStringLiteral("%1 is on a hidden screen").arg(target);
    if (!form->isEnabled())
        return QStringLiteral("%1 is on a disabled screen").arg(target);
    if (QWidget *modal = modalOver(form))
        return QStringLiteral("%1 is behind the modal %2").arg(target, modal->objectName());
    if (auto *action = qobject_cast<QAction *>(control)) {
        if (!action->isVisible() || !action->isEnabled())
            return QStringLiteral("%1 is hidden or disabled").arg(target);
        return {};
    }
    // Anything else that is no widget has no place of its own: the command decides what it can do with it.
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return {};
    // Unlike canClick, a widget on an unpicked tab page counts as hidden here.
    if (!widget->isVisibleTo(form))
        return QStringLiteral("%1 is hidden").arg(target);
    if (!widget->isEnabled())
        return QStringLiteral("%1 is disabled").arg(target);
    return {};
}

void ScriptTargets::selectTabPageOf(QWidget *control)
{
    // Going from the control outward, every enclosing enabled tab page is picked, so nested tabs
    // all come to show it; disabled pages are left alone.
    for (QWidget *child = control; child && child->parentWidget(); child = child->parentWidget()) {
        if (QTabWidget *tabs = tabsOfPage(child)) {
            const int page = tabs->indexOf(child);
            if (page >= 0 && tabs->isTabEnabled(page))
                tabs->setCurrentIndex(page);
        }
    }
}

bool ScriptTargets::canClick(QWidget *form, QObject *control)
{
    if (!form->isVisible() || !form->isEnabled() || modalOver(form))
        return false;
    if (auto *action = qobject_cast<QAction *>(control))
        return action->isVisible() && action->isEnabled();
    auto *button = qobject_cast<QAbstractButton *>(control);
    // Only buttons and actions can be clicked; any other widget gives false.
    return button && button->isEnabled() && visibleOnceTabPicked(form, button);
}

QList<QObject *> ScriptTargets::namedControls(QWidget *form)
{
    QMap<QString, QObject *> byName;
    const QList<QObject *> all = form->findChildren<QObject *>();
    for (QObject *child : all) {
        const QString name = child->objectName();
        // Unnamed children and Qt's internal "qt_" ones are skipped, and only the first child with
        // a given name is kept. The QMap returns its values in name order.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || byName.contains(name))
            continue;
        if (qobject_cast<QWidget *>(child) || qobject_cast<QAction *>(child))
            byName.insert(name, child);
    }
    return byName.values();
}

QWidget *ScriptTargets::background(QWidget *form)
{
    auto *window = qobject_cast<QMainWindow *>(form);
    // For a main window the central widget is the surface; any other screen is its own surface.
    return window && window->centralWidget() ? window->centralWidget() : form;
}

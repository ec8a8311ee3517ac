/*
 * Describes game windows and their controls as JSON objects, so the state of a screen can be
 * written out as data. controlToJson reads menus and actions by their text and switches, and
 * widgets by a type-chosen text part from addText, their own visible and enabled switches, and
 * either line ends or a rectangle in twips. formToJson gives a window's title, effective state and
 * client size in twips. tableCells and listItems flatten grids and lists into arrays of strings.
 */
#include "app/ControlJson.h"

#include "platform/LineWidget.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace {
// Gives "&H" and at least six upper-case hex digits, zero padded; if toVbColor returned 255 the
// text would be "&H0000FF".
QString vbColourText(const QColor &colour)
{
    return QStringLiteral("&H%1").arg(toVbColor(colour), 6, 16, QLatin1Char('0')).toUpper();
}

// The header row comes first only while the horizontal header is shown, so a reader cannot tell a
// header row from data without knowing that.
QJsonArray tableCells(const QTableWidget *table)
{
    QJsonArray rows;
    if (!table->horizontalHeader()->isHidden()) {
        QJsonArray header;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(column);
            header.append(item ? item->text() : QString());
        }
        rows.append(header);
    }
    // A cell with no item becomes an empty string, so each row holds exactly columnCount entries.
    for (int row = 0; row < table->rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    return rows;
}

QJsonArray listItems(const QListWidget *list)
{
    QJsonArray items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// The first matching branch wins, so a widget that defines scriptCells and is also a list, combo
// or tab widget reports cells, not items. Tables and drawn grids get a cells key and no text key;
// every other widget gets text, empty when nothing else matches.
void addText(QJsonObject &json, QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        json["text"] = label->text();
        json["picture"] = !label->pixmap().isNull();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        json["text"] = button->text();
        if (button->isCheckable())
            json["checked"] = button->isChecked();
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        json["text"] = line->text();
    } else if (auto *text = qobject_cast<QTextEdit *>(widget)) {
        json["text"] = text->toPlainText();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        json["text"] = plain->toPlainText();
    } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        json["cells"] = tableCells(table);
    } else if (widget->metaObject()->indexOfMethod("scriptCells()") >= 0) {
        // A drawn grid (a chart) reports the rows it draws.
        QJsonArray cells;
        // A direct connection calls the method at once on this thread; if the call fails, cells
        // stays an empty array.
        QMetaObject::invokeMethod(widget, "scriptCells", Qt::DirectConnection, Q_RETURN_ARG(QJsonArray, cells));
        json["cells"] = cells;
    } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
        // A list with no current item reports empty text.
        json["text"] = list->currentItem() ? list->currentItem()->text() : QString();
        json["items"] = listItems(list);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        json["text"] = combo->currentText();
        QJsonArray items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        json["items"] = items;
    } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        // With no tabs the current index is -1, for which tabText returns an empty string.
        json["text"] = tabs->tabText(tabs->currentIndex());
    } else {
        json["text"] = QString();
    }
}
} // namespace

// A control that is neither an action nor a widget gives an empty object.
QJsonObject controlToJson(QObject *control)
{
    QJsonObject json;
    // A menu shows as its title in the menu bar.
    if (auto *menu = qobject_cast<QMenu *>(control))
        control = menu->menuAction();
    // Actions return early with no geometry, since they have no place of their own.
    if (auto *action = qobject_cast<QAction *>(control)) {
        json["text"] = action->text();
        json["visible"] = action->isVisible();
        json["enabled"] = action->isEnabled();
        if (action->isCheckable())
            json["checked"] = action->isChecked();
        return json;
    }
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return json;
    addText(json, widget);
    // Visible and enabled are the control's own switches, whatever its window does.
    json["visible"] = !widget->isHidden();
    // This attribute is set only by setEnabled(false) on the widget itself.
    json["enabled"] = !widget->testAttribute(Qt::WA_ForceDisabled);
    // A line reports its two ends instead of a rectangle and gets no fill.
    if (auto *line = qobject_cast<LineWidget *>(widget)) {
        json["x1"] = line->ends().x1();
        json["y1"] = line->ends().y1();
        json["x2"] = line->ends().x2();
        json["y2"] = line->ends().y2();
        return json;
    }
    const QRect place = twipsGeometry(widget);
    json["left"] = place.left();
    json["top"] = place.top();
    json["width"] = place.width();
    json["height"] = place.height();
    if (auto *shape = qobject_cast<ShapeWidget *>(widget))
        json["fill"] = shape->isFilled() ? QJsonValue(vbColourText(shape->fill())) : QJsonValue();
    return json;
}

// Unlike controlToJson, visible and enabled here are the effective ones, which take the parent's
// state into account.
QJsonObject formToJson(QWidget *form)
{
    QJsonObject json;
    json["text"] = form->windowTitle();
    json["visible"] = form->isVisible();
    json["enabled"] = form->isEnabled();
    auto *window = qobject_cast<QMainWindow *>(form);
    // For a main window the size is its central widget's, so the menu and status bars are left
    // out.
    const QWidget *client = window && window->centralWidget() ? window->centralWidget() : form;
    json["width"] = wholePixelsToTwips(client->width());
    json["height"] = wholePixelsToTwips(client->height());
    return json;
}

/*
 * A settings page that lists one table row per input action, with its place, label, key and
 * controller buttons, and rebinds a row from the next key or button. An event filter, installed by
 * watch on the page and on every widget added below it, catches key presses: Enter on the table
 * starts a wait, and while m_waiting holds an action, a key ends it. Keys reach bindWaiting
 * through eventFilter, and controller buttons through padButtonPressed. Both edit a copy of the
 * game's options and hand it back with setOptions, and showBindings repaints the columns and the
 * prompt.
 */
#include "options/ControlsPage.h"

#include "app/Game.h"
#include "input/InputText.h"
#include "platform/Twips.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>

namespace {
// In twips: the prompt sits 60 below the table's bottom (120 + 2760 = 2880), and the buttons sit
// 75 below the prompt's bottom (2940 + 480 = 3420).
constexpr int Left = 120;
constexpr int Width = 6600;
constexpr int TableTop = 120;
constexpr int TableHeight = 2760;
constexpr int PromptTop = 2940;
constexpr int PromptHeight = 480;
constexpr int ButtonTop = 3495;
constexpr int ButtonHeight = 405;
enum Column { PlaceColumn, ActionColumn, KeyColumn, PadColumn, ColumnCount };

QString placeName(InputPlace place)
{
    switch (place) {
    case InputPlace::Fight:
    case InputPlace::Rise:
        return ControlsPage::tr("試合・スパーリング");
    case InputPlace::SandBag:
        return ControlsPage::tr("サンドバッグ");
    case InputPlace::PunchingBall:
        return ControlsPage::tr("パンチングボール");
    }
    return {};
}

QPushButton *addButton(QWidget *parent, const QString &name, int left, int width)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(gothicFont(9, false));
    placeTwips(button, left, ButtonTop, width, ButtonHeight);
    return button;
}
} // namespace

ControlsPage::ControlsPage(Game &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("pageControls"));
    // Rows are filled by int(action), but startWaiting maps a row back by its position in
    // inputActions(). The two agree only while that list holds each action at its own index.
    m_table = new QTableWidget(int(InputActionCount), ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblBindings"));
    m_table->setFont(gothicFont(9, false));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Every cell gets an item now, so the item() calls in retranslate and showBindings always find
    // one.
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column)
            m_table->setItem(row, column, new QTableWidgetItem);
    // Having a current row from the start lets 割り当てる work before any click.
    m_table->setCurrentCell(0, ActionColumn);
    placeTwips(m_table, Left, TableTop, Width, TableHeight);

    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("lblBindPrompt"));
    m_prompt->setFont(gothicFont(9, false));
    m_prompt->setWordWrap(true);
    placeTwips(m_prompt, Left, PromptTop, Width, PromptHeight);

    m_bind = addButton(this, QStringLiteral("cmdBind"), Left, 1500);
    m_defaults = addButton(this, QStringLiteral("cmdDefaultBindings"), Left + 1620, 1500);

    connect(m_bind, &QPushButton::clicked, this, &ControlsPage::startWaiting);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &ControlsPage::startWaiting);
    connect(m_defaults, &QPushButton::clicked, this, &ControlsPage::restoreDefaults);
    connect(&m_game, &Game::bindingsChanged, this, &ControlsPage::showBindings);
    // This watches the widgets already built; later ones are caught through ChildAdded in
    // eventFilter.
    watch(this);
    retranslate();
}

void ControlsPage::retranslate()
{
    m_table->setHorizontalHeaderLabels({tr("場面"), tr("動作"), tr("キー"), tr("コントローラー")});
    for (const InputActionInfo &info : inputActions()) {
        const int row = int(info.action);
        m_table->item(row, PlaceColumn)->setText(placeName(info.place));
        m_table->item(row, ActionColumn)
            ->setText(QCoreApplication::translate(InputActionsContext, info.label));
    }
    m_bind->setText(tr("割り当てる"));
    m_defaults->setText(tr("既定に戻す"));
    showBindings();
}

void ControlsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ControlsPage::showBindings()
{
    const InputBindings &bindings = m_game.options().bindings;
    for (const InputActionInfo &info : inputActions()) {
        const int row = int(info.action);
        m_table->item(row, KeyColumn)->setText(shownKey(bindings, info.action));
        m_table->item(row, PadColumn)->setText(shownPads(bindings, info.action));
    }
    // The prompt names the waiting action, or else shows the last refusal, which is empty after a
    // new wait or after the defaults are restored.
    if (m_waiting)
        m_prompt->setText(
            tr("「%1」に割り当てるキーかボタンを押してください (Esc でやめる)")
                .arg(QCoreApplication::translate(InputActionsContext, actionInfo(*m_waiting).label)));
    else
        m_prompt->setText(m_refused);
}

void ControlsPage::startWaiting()
{
    const int row = m_table->currentRow();
    // With no current row there is nothing to bind and no wait starts.
    if (row < 0)
        return;
    m_waiting = inputActions().at(std::size_t(row)).action;
    m_refused.clear();
    // The keys go to the table while it waits, wherever the choice was made from.
    m_table->setFocus(Qt::OtherFocusReason);
    showBindings();
}

void ControlsPage::stopWaiting()
{
    m_waiting.reset();
    showBindings();
}

void ControlsPage::bindWaiting(const QString &input, const QString &shown)
{
    GameOptions options = m_game.options();
    // Binding into a copy means a refused input leaves the game's options untouched. m_refused is
    // set before stopWaiting so that its repaint shows the refusal.
    if (!bindInput(options.bindings, *m_waiting, input)) {
        m_refused = tr("%1 は割り当てられません").arg(shown);
        stopWaiting();
        return;
    }
    // The wait ends before setOptions, so any showBindings run through bindingsChanged already
    // shows the page as idle.
    m_waiting.reset();
    m_game.setOptions(options);
    showBindings();
}

bool ControlsPage::padButtonPressed(const QString &button)
{
    if (!m_waiting)
        return false;
    // The bound word carries a pad: prefix, while the refusal text shows the bare button name.
    bindWaiting(QStringLiteral("pad:") + button, button);
    return true;
}

void ControlsPage::restoreDefaults()
{
    m_waiting.reset();
    m_refused.clear();
    GameOptions options = m_game.options();
    options.bindings = InputBindings();
    m_game.setOptions(options);
    showBindings();
}

void ControlsPage::watch(QObject *object)
{
    // Recurses through widget children so that a key pressed in any of them passes through this
    // page's eventFilter first.
    object->installEventFilter(this);
    for (QObject *child : object->children())
        if (child->isWidgetType())
            watch(child);
}

bool ControlsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watch(child);
        // Returning false lets the child event go on as usual.
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride && m_waiting) {
        // While the page waits, every key is the answer, not a shortcut of the window.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!m_waiting) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only a plain Enter on the table itself starts a wait; anywhere else, Enter passes on
        // unchanged.
        if (enter && watched == m_table && key->modifiers() == Qt::NoModifier) {
            startWaiting();
            return true;
        }
        return false;
    }
    // A modifier alone is the start of a key with it, and a repeat is the same press.
    static constexpr std::array Modifiers{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,    Qt::Key_AltGr,
                                          Qt::Key_Meta,  Qt::Key_Super_L, Qt::Key_Super_R};
    if (key->isAutoRepeat() || std::find(Modifiers.begin(), Modifiers.end(), key->key()) != Modifiers.end())
        return true;
    // Only a plain Esc cancels; Shift+Esc and the like go on below and are refused.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        stopWaiting();
        return true;
    }
    // A key with Shift, Ctrl, Alt or Meta is a shortcut, never a punch: the word names no bindable input.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // The refusal shows the key as the platform writes it, modifiers included, such as Ctrl+Q.
    const QString shown =
        QKeySequence(QKeyCombination(modifiers, Qt::Key(key->key()))).toString(QKeySequence::NativeText);
    bindWaiting(modifiers == Qt::NoModifier ? keyName(key->key()) : QString(), shown);
    return true;
}

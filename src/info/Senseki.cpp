#include "info/Senseki.h"

#include "app/Game.h"
#include "ending/Ending.h"
#include "fightstats/FightStats.h"
#include "hub/MainCommand.h"
#include "info/core/FightRecord.h"
#include "platform/CloseKeys.h"
#include "platform/GameLabel.h"
#include "platform/ScreenScale.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace {
constexpr int ClientWidth = 5115;
// The watch buttons take a row of their own below OK.
constexpr int ClientHeight = 5460;
constexpr int ColumnWidths[3] = {1200, 2000, 1500};
constexpr double SmallestPointSize = 7;

// A text longer than its column (a romanised name) is set smaller to show whole.
void fitCell(QTableWidgetItem &cell, const QFont &font, int width)
{
    QFont fitted = font;
    const double scale = ScreenScale::factor();
    while (fitted.pointSizeF() > SmallestPointSize * scale &&
           QFontMetricsF(fitted).horizontalAdvance(cell.text()) > width)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25 * scale);
    if (fitted != font)
        cell.setFont(fitted);
}
} // namespace

Senseki::Senseki(Game &game) : m_game(game)
{
    setObjectName(QStringLiteral("Senseki"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(this, ClientWidth, ClientHeight);

    m_title = new GameLabel(this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setFont(gothicFont(20.25));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(m_title, 1200, 120, 2655, 375);

    // The header row is the grid's fixed row; the first column is fixed as well, drawn
    // in the colour of the header.
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setFont(gothicFont(9, false));
    m_grid->horizontalHeader()->setFont(gothicFont(9, false));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sizeGrid();
    connect(&ScreenScale::instance(), &ScreenScale::changed, this, &Senseki::sizeGrid);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row picked is the bout the statistics and watch buttons take.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setFocusPolicy(Qt::NoFocus);
    // The three columns fill the grid; with a long record the vertical scroll bar takes a
    // few pixels of the last column's empty right end, not worth a scroll bar of its own.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(m_grid, 120, 720, 4815, 3375);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(gothicFont(12));
    placeTwips(ok, 2040, 4200, 1095, 495);
    connect(ok, &QPushButton::clicked, this, &Senseki::Command1_Click);
    new CloseKeys(*this, *ok);

    m_watch = new QPushButton(this);
    m_watch->setObjectName(QStringLiteral("cmdWatch"));
    m_watch->setFont(gothicFont(9));
    placeTwips(m_watch, 120, 4800, 2355, 495);
    connect(m_watch, &QPushButton::clicked, this, [this] { m_game.watchBout(*this, chosenBout(), false); });
    m_highlights = new QPushButton(this);
    m_highlights->setObjectName(QStringLiteral("cmdHighlights"));
    m_highlights->setFont(gothicFont(9));
    placeTwips(m_highlights, 2640, 4800, 2355, 495);
    connect(m_highlights, &QPushButton::clicked, this, [this] { m_game.watchBout(*this, chosenBout(), true); });
    m_fightStats = new QPushButton(this);
    m_fightStats->setObjectName(QStringLiteral("cmdFightStats"));
    m_fightStats->setFont(gothicFont(9));
    placeTwips(m_fightStats, 120, 4200, 1680, 495);
    connect(m_fightStats, &QPushButton::clicked, this, &Senseki::cmdFightStats_Click);
    retranslate();
}

void Senseki::retranslate()
{
    setWindowTitle(tr("戦績", "window title"));
    m_title->setText(tr("戦績"));
    m_watch->setText(tr("もう一度見る"));
    m_highlights->setText(tr("ダウンシーン"));
    m_fightStats->setText(tr("試合データ"));
}

void Senseki::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The header and the results are texts of the grid's rows; the scroll position stays.
        const int scrolled = m_grid->verticalScrollBar()->value();
        subOriginal();
        m_grid->verticalScrollBar()->setValue(scrolled);
    }
    QWidget::changeEvent(event);
}

int Senseki::chosenBout() const
{
    const QList<QTableWidgetItem *> chosen = m_grid->selectedItems();
    if (!chosen.isEmpty())
        return chosen.first()->row() + 1;
    return boutsFought(m_game.state());
}

void Senseki::cmdFightStats_Click()
{
    m_game.fightStats().showBout(chosenBout(), *this);
}

void Senseki::sizeGrid()
{
    m_grid->verticalHeader()->setDefaultSectionSize(twipsToPixels(255));
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnWidth(column, twipsToPixels(ColumnWidths[column]));
}

void Senseki::subOriginal()
{
    const QList<QStringList> rows = FightRecord::rows(m_game.state());
    m_grid->clearContents();
    m_grid->clearSelection();
    m_grid->setRowCount(static_cast<int>(rows.size()));
    m_watch->setEnabled(!rows.isEmpty());
    m_highlights->setEnabled(!rows.isEmpty());
    sizeGrid();
    m_grid->setHorizontalHeaderLabels(FightRecord::header());

    const QBrush fixedColour = m_grid->horizontalHeader()->palette().brush(QPalette::Button);
    // The room the grid leaves a text: its column less the margin at each side.
    const int margins = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column) {
            auto *cell = new QTableWidgetItem(rows[row][column]);
            if (column == 0) {
                cell->setBackground(fixedColour);
                cell->setTextAlignment(Qt::AlignCenter);
            }
            fitCell(*cell, m_grid->font(), m_grid->columnWidth(column) - margins);
            m_grid->setItem(row, column, cell);
        }
    }
}

void Senseki::showOver(QWidget &opener)
{
    opener.setEnabled(false);
    subOriginal();
    showCentredOver(*this, &opener);
    // The newest bout is the one the player comes to see, wherever the grid was left scrolled.
    m_grid->doItemsLayout();
    m_grid->scrollToBottom();
}

QWidget &Senseki::opener()
{
    if (m_game.state().varEndFlag == 1)
        return m_game.ending();
    return m_game.hub();
}

void Senseki::Command1_Click()
{
    hide();
    opener().setEnabled(true);
}

void Senseki::closeEvent(QCloseEvent *event)
{
    event->accept();
    opener().setEnabled(true);
}

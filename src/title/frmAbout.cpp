/*
 * Builds the version dialog in twips: the program's emblem, the title, the version line, an etched
 * rule, OK and the system-information button. The constructor places every child, then Form_Load
 * fills the title and retranslate sets the texts; both find the widgets by object name, so those
 * names must match. Esc is routed through OK's click, and OK closes the dialog, which then deletes
 * itself.
 */
#include "title/frmAbout.h"

#include "app/Game.h"
#include "platform/GameLabel.h"
#include "platform/LineWidget.h"
#include "platform/NamedText.h"
#include "platform/ScreenScale.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 5730;
constexpr int ClientHeight = 2520;

// The program's emblem: a red glove-like badge with the game's initials.
QPixmap programIcon(int size)
{
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(vbColor(0x000080), 2));
    painter.setBrush(vbColor(0x0000E0));
    // Inset by 2 pixels so the 2-pixel outline is not clipped at the pixmap's edge.
    painter.drawRoundedRect(QRectF(2, 2, size - 4, size - 4), size / 4.0, size / 4.0);
    // The size already holds the window scale.
    QFont font = gothicFont(size / 3.2 / ScreenScale::factor());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(icon.rect(), Qt::AlignCenter, QStringLiteral("RG"));
    return icon;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(gothicFont(9, false));
    placeTwips(button, left, top, width, height);
    return button;
}
} // namespace

frmAbout::frmAbout(Game &game, QWidget &owner) : QDialog(&owner), m_game(game)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal for the whole game, but shown without a nested event loop, so the game's clock
    // and the script driver go on while it waits for OK.
    setWindowModality(Qt::ApplicationModal);
    setClientSizeTwips(this, ClientWidth, ClientHeight);

    auto *icon = new GameLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    placeTwips(icon, 240, 240, 720, 720);
    // The pixmap is made at the label's own size in pixels, so the emblem fills its 720-twip
    // square.
    icon->setPixmap(programIcon(twipsToPixels(720)));
    // Drawn afresh at each scale rather than enlarged, so it stays sharp.
    connect(&ScreenScale::instance(), &ScreenScale::changed, icon,
            [icon] { icon->setPixmap(programIcon(twipsToPixels(720))); });

    auto *title = new GameLabel(this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(gothicFont(15.75));
    placeTwips(title, 1200, 240, 3885, 480);

    auto *version = new GameLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(gothicFont(9, false));
    placeTwips(version, 1200, 780, 3885, 255);

    // An etched rule: a grey line over a white one.
    auto *shadow = new LineWidget(this, QStringLiteral("Line1(0)"), vbColor(0x808080));
    shadow->setEnds(120, 1320, 5610, 1320);
    auto *highlight = new LineWidget(this, QStringLiteral("Line1(1)"), Qt::white);
    // Fifteen twips below the grey line, so the two read as one etched rule.
    highlight->setEnds(120, 1335, 5610, 1335);

    QPushButton *ok = addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 4245, 1560, 1260, 345);
    ok->setDefault(true);
    // Closing rather than accepting; with WA_DeleteOnClose set above, the close also deletes the
    // dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    // Created without a caption; retranslate gives it one.
    connect(addButton(this, QStringLiteral("cmdSysInfo"), QString(), 4245, 2010, 1260, 345), &QPushButton::clicked,
            this, &frmAbout::StartSysInfo);

    // Called last, because it looks up lblTitle by name and the label must already exist.
    Form_Load();
}

void frmAbout::Form_Load()
{
    findChild<QLabel *>(QStringLiteral("lblTitle"))->setText(Prompter::applicationTitle());
    retranslate();
}

void frmAbout::retranslate()
{
    setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報 RingGlory"));
    // The version number comes from the build's RINGGLORY_VERSION macro, not from the translation.
    setNamedText(*this, QStringLiteral("lblVersion"), tr("ﾊﾞｰｼﾞｮﾝ %1").arg(QStringLiteral(RINGGLORY_VERSION)));
    setNamedText(*this, QStringLiteral("cmdSysInfo"), tr("ｼｽﾃﾑ情報(&S)..."));
}

void frmAbout::changeEvent(QEvent *event)
{
    // Re-sets the texts when the language changes while the dialog is open.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    auto *ok = findChild<QPushButton *>(QStringLiteral("cmdOK"));
    // Only a bare Esc is redirected; with modifiers, or if the OK button is not found, the key
    // goes to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && ok) {
        ok->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::StartSysInfo()
{
    // When the tool cannot be started, the player gets a message instead.
    if (!m_game.sysInfo().start())
        m_game.message(tr("現時点ではｼｽﾃﾑ情報を使用できません"));
}

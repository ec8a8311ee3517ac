/*
 * Builds the manual's window: a row of buttons over a ManualBrowser, which rewrites each HTML page
 * with the inputs in force as it loads. The contents and keyword buttons and a change of language
 * find their pages through the Locator given at construction. Back and forward follow the
 * browser's own history. The size follows the screen scale and stays within nine tenths of the
 * available area.
 */
#include "platform/HelpWindow.h"

#include "input/ManualBindings.h"
#include "platform/CloseKeys.h"
#include "platform/Help.h"
#include "platform/ScreenScale.h"
#include "platform/Twips.h"
#include "platform/WindowFocus.h"
#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// A page browser that writes the inputs in force into each page it loads.
class ManualBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // The bindings are stored before the reload, because the reload goes back through
    // loadResource, which reads m_bindings; with no page yet there is nothing to reload.
    void showBindings(const InputBindings &bindings)
    {
        m_bindings = bindings;
        if (!source().isEmpty())
            reload();
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Images and style sheets pass through as loaded; only HTML that arrives as bytes is
        // decoded as UTF-8 and rewritten.
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !loaded.canConvert<QByteArray>())
            return loaded;
        return withBindings(QString::fromUtf8(loaded.toByteArray()), m_bindings);
    }

private:
    InputBindings m_bindings;
};

namespace {
QPushButton *addButton(QWidget *parent, QHBoxLayout *row, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(gothicFont(9, false));
    row->addWidget(button);
    return button;
}
} // namespace

HelpWindow::HelpWindow(Help::Locator findPage) : m_findPage(std::move(findPage))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // At a factor of 1.5 the window asks for 1020 by 840, then is cut down to fit its screen.
    resize(fittedSize(QSize(680, 560) * ScreenScale::factor()));
    // The window keeps the size the reader gave it, in proportion to the new scale.
    connect(&ScreenScale::instance(), &ScreenScale::changed, this, [this, shown = ScreenScale::factor()]() mutable {
        // Multiplying by the ratio of the new factor to the old keeps the reader's own size: a
        // window widened to 800 at factor 1 becomes 1600 at factor 2. shown then records the
        // factor for the next change.
        resize(fittedSize(size() * (ScreenScale::factor() / shown)));
        shown = ScreenScale::factor();
    });

    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    m_contents = addButton(this, buttons, QStringLiteral("cmdContents"));
    m_index = addButton(this, buttons, QStringLiteral("cmdIndex"));
    m_back = addButton(this, buttons, QStringLiteral("cmdBack"));
    m_forward = addButton(this, buttons, QStringLiteral("cmdForward"));
    buttons->addStretch(1);
    m_close = addButton(this, buttons, QStringLiteral("cmdClose"));
    // Without a window manager there is no close box: the button, Esc and Ctrl+W close the window.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    new CloseKeys(*this, *m_close, {Qt::Key_Escape, Qt::ControlModifier | Qt::Key_W});
    new WindowFocus(*this);

    m_browser = new ManualBrowser(this);
    m_browser->setObjectName(QStringLiteral("Browser"));
    m_browser->setFont(gothicFont(10.5, false));
    m_browser->setOpenExternalLinks(false);
    layout->addWidget(m_browser, 1);

    // Both start disabled because the browser has no history before its first page; from then on
    // the browser's signals enable and disable them.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QPushButton::clicked, this,
            [this] { openManualPage(Help::pageName(Help::Topic::Contents)); });
    connect(m_index, &QPushButton::clicked, this,
            [this] { openManualPage(Help::pageName(Help::Topic::KeywordIndex)); });
    retranslate();
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Ring Glory ヘルプ"));
    m_contents->setText(tr("目次"));
    m_index->setText(tr("キーワード"));
    m_back->setText(tr("戻る"));
    m_forward->setText(tr("進む"));
    m_close->setText(tr("閉じる"));
}

void HelpWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showPageInForce();
    }
}

void HelpWindow::showPage(const QString &path, const QWidget *opener)
{
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // An open window stays where the player has put it.
    if (isVisible())
        show();
    else
        showCentredOver(*this, opener);
    raise();
    activateWindow();
}

QSize HelpWindow::fittedSize(QSize wanted) const
{
    // Before the window is placed it may have no screen, so the primary one is used; with neither,
    // the wanted size goes through uncut.
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return wanted;
    // Room is left for the frame a window manager puts around the window.
    const QSize room = shownOn->availableGeometry().size() * 9 / 10;
    return wanted.boundedTo(room);
}

QString HelpWindow::currentPage() const
{
    return m_browser->source().toLocalFile();
}

void HelpWindow::openManualPage(const QString &page)
{
    // A page the locator cannot find leaves the page shown as it is, with no message.
    const QString path = m_findPage(page);
    if (!path.isEmpty())
        m_browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void HelpWindow::showPageInForce()
{
    const QUrl shown = m_browser->source();
    if (shown.isEmpty())
        return;
    // Only the file name is looked up again, so the locator can answer with the same page from the
    // manual of the language now in force.
    const QString path = m_findPage(QFileInfo(shown.toLocalFile()).fileName());
    if (path.isEmpty())
        return;
    QUrl page = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The reader stays at the part of the page being read.
    page.setFragment(shown.fragment());
    // An unchanged URL is not set again, so a language change that finds no other copy of the page
    // leaves it as it is.
    if (page != shown)
        m_browser->setSource(page);
}

void HelpWindow::showBindings(const InputBindings &bindings)
{
    m_browser->showBindings(bindings);
}

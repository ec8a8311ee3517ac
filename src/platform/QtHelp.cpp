#include "platform/QtHelp.h"

#include "platform/HelpWindow.h"

#include <QDir>
#include <QFile>

QtHelp::QtHelp(Locator locate, UrlOpener openUrl) : m_locate(std::move(locate)), m_openUrl(std::move(openUrl)) {}

QtHelp::~QtHelp() = default;

QString QtHelp::findReadable(const QString &page) const
{
    // A page that is there but cannot be read is as good as missing; the browser would show it blank.
    const QString path = m_locate(page);
    return !path.isEmpty() && QFile(path).open(QIODevice::ReadOnly) ? path : QString();
}

QString QtHelp::findInForce(const QString &page) const
{
    const Locator readable = [this](const QString &name) { return findReadable(name); };
    const QString found = pageInForce(page, readable);
    return found.isEmpty() ? QString() : findReadable(found);
}

QString QtHelp::open(Topic topic, const QWidget *opener)
{
    const QString page = pageName(topic);
    const QString path = findInForce(page);
    if (path.isEmpty())
        return missingPageMessage(page);
    if (!m_window) {
        m_window = std::make_unique<HelpWindow>([this](const QString &name) { return findInForce(name); });
        m_window->showBindings(m_bindings);
    }
    m_window->showPage(path, opener);
    return {};
}

void QtHelp::showBindings(const InputBindings &bindings)
{
    m_bindings = bindings;
    if (m_window)
        m_window->showBindings(bindings);
}

QString QtHelp::openFolder(const QString &path, const QWidget * /*opener*/)
{
    // The file manager shows an error of its own for a folder that is not there; the player
    // asked to look into it, so it is made first, empty.
    if (path.isEmpty() || !QDir().mkpath(path) || !m_openUrl(QUrl::fromLocalFile(path)))
        return folderMessage(path);
    return {};
}

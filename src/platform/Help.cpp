#include "platform/Help.h"

#include "platform/GameFiles.h"
#include "platform/LanguageSwitch.h"

#include <QCoreApplication>
#include <QDir>

QString Help::pageName(Topic topic)
{
    return topic == Topic::KeywordIndex ? QStringLiteral("keywords.html") : QStringLiteral("index.html");
}

QString Help::pageInForce(const QString &page, const Locator &locate)
{
    // Japanese is the manual's own language, in help/ itself.
    if (LanguageSwitch::current() == UiLanguage::English) {
        QString english = QStringLiteral("en/") + page;
        if (!locate(english).isEmpty())
            return english;
    }
    return locate(page).isEmpty() ? QString() : page;
}

QString Help::findPage(const QString &page)
{
    return findGameFile(QStringLiteral("help/") + page);
}

QString Help::missingPageMessage(const QString &page)
{
    return QCoreApplication::translate("Help", "ヘルプファイル「help/%1」が見つかりません。").arg(page);
}

QString Help::folderMessage(const QString &path)
{
    // The place on a line of its own, so that a long path does not break the sentence around it.
    return QCoreApplication::translate("Help",
                                       "次のフォルダを開けませんでした。\r\n%1\r\nファイルマネージャーなどで、この場所を開いて下さい。")
        .arg(QDir::toNativeSeparators(path));
}

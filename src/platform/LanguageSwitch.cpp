#include "platform/LanguageSwitch.h"

#include "platform/GameFonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <optional>

namespace {
struct Translators
{
    QPointer<QTranslator> game;
    QPointer<QTranslator> qtJapanese;
    std::optional<UiLanguage> applied;
};

Translators &translators()
{
    static Translators all;
    return all;
}

// A translator owned by the application, loaded once; null when its file is missing.
QTranslator *loaded(QPointer<QTranslator> &slot, const QString &file, const QString &folder)
{
    if (!slot) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(file, folder)) {
            delete translator;
            return nullptr;
        }
        slot = translator;
    }
    return slot;
}

QTranslator *gameEnglish(Translators &all)
{
    return loaded(all.game, QStringLiteral("ringglory_en"), QStringLiteral(":/i18n"));
}

QTranslator *qtJapanese(Translators &all)
{
    return loaded(all.qtJapanese, QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
} // namespace

namespace LanguageSwitch {
void apply(UiLanguage language)
{
    Translators &all = translators();
    if (all.applied == language || !QCoreApplication::instance())
        return;
    all.applied = language;
    const bool english = language == UiLanguage::English;
    // Each removal and installation announces a change; the windows retranslate from the
    // translators that stand once all of them are in place.
    if (QTranslator *game = gameEnglish(all)) {
        if (english)
            QCoreApplication::installTranslator(game);
        else
            QCoreApplication::removeTranslator(game);
    }
    if (QTranslator *qt = qtJapanese(all)) {
        if (english)
            QCoreApplication::removeTranslator(qt);
        else
            QCoreApplication::installTranslator(qt);
    }
    setLatinFaceFirst(english);
    // The change reaches the windows through the event queue; delivered now, the texts a
    // script reads next and the boxes shown next are already in the new language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

UiLanguage current()
{
    return translators().applied.value_or(UiLanguage::Japanese);
}
} // namespace LanguageSwitch

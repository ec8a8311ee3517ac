/*
 * Rewrites a manual page's HTML so that each marked key or controller-button element shows the
 * inputs bound now. Each rewritten element is spliced in between untouched copies of the text
 * around it.
 */
#include "input/ManualBindings.h"

#include "input/InputText.h"

#include <QRegularExpression>

QString withBindings(const QString &html, const InputBindings &bindings)
{
    // The backreference `\1` makes the closing tag match the opening one. `[^<]*` means a marker's
    // content can hold no nested tags.
    static const QRegularExpression marker(
        QStringLiteral("<(kbd|span) class=\"(key|pads)-(\\w+)\">[^<]*</\\1>"));
    QString shown;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : marker.globalMatch(html)) {
        // An unknown action name is skipped, so its element stays as written in the copied text.
        const std::optional<InputAction> action = actionNamed(match.captured(3));
        if (!action)
            continue;
        const bool key = match.captured(2) == QLatin1String("key");
        const QString inputs = key ? shownKey(bindings, *action) : shownPads(bindings, *action);
        // `done` is where the last rewritten match ended, so the text from there up to this match,
        // skipped markers included, is copied verbatim.
        shown += html.mid(done, match.capturedStart() - done);
        shown += QStringLiteral("<%1 class=\"%2-%3\">%4</%1>")
                     .arg(match.captured(1), match.captured(2), match.captured(3), inputs.toHtmlEscaped());
        done = match.capturedEnd();
    }
    // With no markers rewritten, `done` is 0 and the page comes back unchanged.
    return shown + html.mid(done);
}

/*
 * Keeps one process-wide switch that decides whether the Latin face heads the family list. When it
 * flips, the old list is swapped for the new one in the application font and in every widget that
 * set exactly that list on itself.
 */
#include "platform/GameFonts.h"

#include <QApplication>
#include <QWidget>

namespace {
bool &latinFaceFirst()
{
    static bool first = false;
    return first;
}

QStringList gothicFamilies()
{
    return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAexGothic"), QStringLiteral("IPAGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("sans-serif")};
}

// Debian's own sans-serif face (fonts-dejavu-core), clear at the game's small sizes.
QStringList latinFamilies()
{
    return QStringList{QStringLiteral("DejaVu Sans")} + gothicFamilies();
}
} // namespace

QStringList gameFontFamilies()
{
    return latinFaceFirst() ? latinFamilies() : gothicFamilies();
}

void setLatinFaceFirst(bool latinFirst)
{
    if (latinFirst == latinFaceFirst())
        return;
    const QStringList before = gameFontFamilies();
    latinFaceFirst() = latinFirst;
    const QStringList after = gameFontFamilies();
    QFont application = QApplication::font();
    // A font whose families differ from the old list was chosen elsewhere and is left alone; size
    // and weight stay, since only the families are replaced.
    if (application.families() == before) {
        application.setFamilies(after);
        QApplication::setFont(application);
    }
    // Only a font set on the widget itself; the others follow their parent's.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().families() != before)
            continue;
        QFont font = widget->font();
        font.setFamilies(after);
        widget->setFont(font);
    }
}

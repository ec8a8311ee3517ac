#pragma once

#include "input/core/InputBindings.h"
#include "platform/Help.h"

#include <QWidget>

class ManualBrowser;
class QPushButton;

// The window of the game's manual: a page browser with buttons for the contents, the
// keyword index, going back and forward, and closing it; never larger than its screen.
// Its buttons and a change of language find their pages through FINDPAGE, the manual in the
// language in force.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(Help::Locator findPage);

    // Shows the page at that path and brings the window to the front; a window not yet open
    // opens over OPENER (on the screen when null).
    void showPage(const QString &path, const QWidget *opener);
    // The path of the page shown, or an empty text before the first.
    QString currentPage() const;
    // The pages name these keys and buttons, the one shown too.
    void showBindings(const InputBindings &bindings);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void openManualPage(const QString &page);
    // The page shown, at the same place, in the manual of the language now in force.
    void showPageInForce();
    // The size asked for, cut down to what fits the screen the window is on.
    QSize fittedSize(QSize wanted) const;

    Help::Locator m_findPage;
    ManualBrowser *m_browser = nullptr;
    QPushButton *m_contents = nullptr;
    QPushButton *m_index = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_close = nullptr;
};

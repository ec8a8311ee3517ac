#pragma once

class QObject;
class QString;

// Sets the text a named child of root shows (a menu's title, an action's, a button's, a label's
// or a window's own title), so that a widget's retranslate() can name its controls as the
// script driver does instead of keeping a pointer to each. No child of that name: nothing.
void setNamedText(QObject &root, const QString &name, const QString &text);

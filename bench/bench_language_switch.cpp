// What a switch of language costs with every screen of the game open: the game's and Qt's
// translators exchanged, every window and control given its new texts and fonts, and then
// every window painted afresh. Prints the median and worst of a number of switches each way
// (40 unless given). Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "app/Game.h"
#include "app/GamePorts.h"
#include "ending/Ending.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "history/Growth.h"
#include "hub/MainCommand.h"
#include "info/MyStatus.h"
#include "info/NextEnemyData.h"
#include "info/Senseki.h"
#include "match/Spar.h"
#include "platform/ScriptedPrompter.h"
#include "title/frmAbout.h"
#include "title/frmMain.h"
#include "training/PunchingBall.h"
#include "training/SandBag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {
// Median and worst of one series of timings, in milliseconds.
struct Figures
{
    double median = 0;
    double worst = 0;
};

// Sorts its own copy and takes the element at size/2 as the median: of 40 times that is index 20,
// the upper of the two middle ones. An empty list would index out of range, but main records one
// time per direction on each switch and switches is at least 1.
Figures figuresOf(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.last()};
}

void print(const char *what, const Figures &figures)
{
    std::printf("%-40s median %8.2f ms   worst %8.2f ms\n", what, figures.median, figures.worst);
}

// A career with every screen the game has created and shown at once.
void openEveryScreen(Game &game, ScriptedPrompter &boxes)
{
    // The two inputs are queued before Command1 is clicked, so the scripted boxes the click brings
    // up take them in that order.
    frmMain &title = game.openTitle();
    boxes.queueInput(QStringLiteral("山田"));
    boxes.queueInput(QStringLiteral("東京"));
    title.findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
    // Runs pending deleteLater calls, so forms closed by the click are gone before the screens are
    // gathered and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget &hub = game.hub();
    const QList<QWidget *> screens{&game.openTitle(),  &game.myStatus(), &game.nextEnemyData(), &game.senseki(),
                                   &game.growth(),     &game.ending(),   &game.spar(),          &game.saveDialog(),
                                   &game.loadDialog(), &game.sandBag(),  &game.punchingBall(),  &game.openAbout(hub)};
    for (QWidget *screen : screens)
        screen->show();
    game.openSettings(hub);
    // Lets pending show and layout events run now, so the first timed switch does not pay for
    // them.
    QCoreApplication::processEvents();
}

// repaint paints at once rather than scheduling an update, so the time taken after it includes the
// painting itself; hidden windows are skipped.
void paintEveryWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}
} // namespace

int main(int argc, char **argv)
{
    // Also applies when the variable is set but empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A count below 1, or text that is not a number (toInt gives 0), becomes 1.
    const int switches = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 40;

    ScriptedPrompter *boxes = nullptr;
    // scriptedPorts stores the game's prompter in boxes, which is dereferenced on the next line.
    Game game(scriptedPorts(nullptr, &boxes));
    openEveryScreen(game, *boxes);
    int windows = 0;
    int widgets = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows += window->isVisible() ? 1 : 0;
    // allWidgets counts hidden widgets too, unlike the window count above.
    widgets = int(QApplication::allWidgets().size());
    std::printf("%d windows open, %d widgets\n", windows, widgets);

    QList<double> toEnglish, toJapanese, toEnglishPainted, toJapanesePainted;
    for (int i = 0; i < switches; ++i) {
        // Each round switches to English and then back to Japanese, so both directions get the
        // same number of samples.
        for (const GameOptions::Language language : {GameOptions::Language::English, GameOptions::Language::Japanese}) {
            GameOptions options = game.options();
            options.language = language;
            QElapsedTimer timer;
            timer.start();
            game.setOptions(options);
            const double switched = double(timer.nsecsElapsed()) / 1e6;
            paintEveryWindow();
            // The timer is not restarted, so the painted figure includes the switch as well.
            const double painted = double(timer.nsecsElapsed()) / 1e6;
            const bool english = language == GameOptions::Language::English;
            (english ? toEnglish : toJapanese).append(switched);
            (english ? toEnglishPainted : toJapanesePainted).append(painted);
        }
    }
    print("switch to English", figuresOf(toEnglish));
    print("switch to Japanese", figuresOf(toJapanese));
    print("switch to English, every window painted", figuresOf(toEnglishPainted));
    print("switch to Japanese, every window painted", figuresOf(toJapanesePainted));
    return 0;
}

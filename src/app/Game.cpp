/*
 * Game owns the game's windows and options: it builds most screens on first request, registers
 * every window it creates so forms() can list the ones still alive, and applies option changes
 * such as volume, language, key bindings and scale. registerForm gives each window an event filter
 * that writes show and hide lines to the transcript when one is set, plus Enter-click and focus
 * helpers. setOptions saves options with the stored language instead of a language chosen for this
 * run only. When fitWindowsToScreen has been called, the scale in force may be cut down so the
 * windows fit the screen area.
 */
#include "app/Game.h"

#include "ending/Ending.h"
#include "fightstats/FightStats.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "history/Growth.h"
#include "hub/MainCommand.h"
#include "info/MyStatus.h"
#include "info/NextEnemyData.h"
#include "info/Senseki.h"
#include "input/EnterClicks.h"
#include "input/PadInput.h"
#include "match/Spar.h"
#include "options/OptionsStore.h"
#include "options/SettingsDialog.h"
#include "options/core/GameWindowSizes.h"
#include "options/core/OptionText.h"
#include "platform/LanguageSwitch.h"
#include "replay/FilmLookup.h"
#include "replay/FilmRecorder.h"
#include "replay/FilmViewer.h"
#include "platform/ScreenScale.h"
#include "platform/Transcript.h"
#include "platform/Twips.h"
#include "platform/WindowFocus.h"
#include "platform/WindowPlacement.h"
#include "title/frmAbout.h"
#include "title/frmMain.h"
#include "training/PunchingBall.h"
#include "training/SandBag.h"
#include "training/Setsumei.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

namespace {
// A window with a menu bar takes its size from its client area, its menu and status bars;
// the sizes the bars measured at another scale are measured again. A status bar lays out its
// panels afresh only when asked to, and every other layout inside keeps what it measured
// until told, so both are told before the window takes its size.
void fitToContents(QWidget *form)
{
    for (QStatusBar *bar : form->findChildren<QStatusBar *>()) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(bar, &request);
    }
    for (QLayout *inner : form->findChildren<QLayout *>())
        inner->invalidate();
    // Called in this file only for main windows, whose layout always exists; activating before
    // sizeHint makes the hint reflect the new measurements.
    form->layout()->invalidate();
    form->layout()->activate();
    form->resize(form->sizeHint());
}
} // namespace

// The first request builds the screen and registers it once; every later request returns the same
// object, which the unique_ptr owns.
template <typename Form> Form &Game::formOnFirstUse(std::unique_ptr<Form> &slot)
{
    if (!slot) {
        slot = std::make_unique<Form>(*this);
        registerForm(slot.get());
    }
    return *slot;
}

// m_storedLanguage starts as the language read from the settings; it is what setOptions writes
// back, so a language set for this run alone never reaches the settings.
Game::Game(Ports ports)
    : m_ports(std::move(ports)), m_options(loadOptions(*m_ports.settings)), m_storedLanguage(m_options.language),
      m_filmRecorder(std::make_unique<FilmRecorder>(*this))
{
    // The prompter gets the scheduler as its clock before anything can prompt.
    m_ports.prompter->setClock(&m_scheduler);
    m_pad = std::make_unique<PadInput>(*this, *m_ports.controllers);
    // Volume, language, bindings and scale take effect before any window is opened.
    applyOptions();
}

// The windows kept by pointer rather than unique_ptr are deleted here; the unique_ptr members free
// their screens themselves.
Game::~Game()
{
    delete m_settingsDialog.data();
    delete m_title.data();
    delete m_instructions.data();
}

Prompter::Answer Game::message(const QString &text, Prompter::Buttons buttons, const QString &caption)
{
    return prompter().message(text, buttons, Prompter::Icon::None, caption);
}

void Game::setOptions(const GameOptions &options)
{
    // Equal options change nothing: no save and no signal.
    if (options == m_options)
        return;
    // Compared before m_options is overwritten below.
    const bool rebound = options.bindings != m_options.bindings;
    // Only a real change of language becomes the stored one. Example: settings say ja, the run was
    // started with --language en, and the player changes the volume; both language values are en,
    // so ja stays stored and ja is saved.
    if (options.language != m_options.language)
        m_storedLanguage = options.language;
    m_options = options;
    GameOptions stored = m_options;
    stored.language = m_storedLanguage;
    saveOptions(settings(), stored);
    applyOptions();
    emit optionsChanged();
    // bindingsChanged is always emitted after optionsChanged.
    if (rebound)
        emit bindingsChanged();
}

UiLanguage Game::languageInForce() const
{
    return uiLanguageFor(m_options.language, m_ports.desktopLanguages);
}

// Does not save and leaves m_storedLanguage alone, so the next setOptions writes back the stored
// language.
void Game::setLanguageForThisRun(GameOptions::Language language)
{
    if (language == m_options.language)
        return;
    m_options.language = language;
    applyOptions();
    emit optionsChanged();
}

void Game::applyOptions()
{
    sound().setVolume(m_options.volume, m_options.mute);
    LanguageSwitch::apply(languageInForce());
    help().showBindings(m_options.bindings);
    const double factor = scaleFactor(scaleInForce());
    // Returning when the factor is unchanged avoids refitting and moving windows on every option
    // change.
    if (factor == ScreenScale::factor())
        return;
    // Each open window grows or shrinks about its own centre and stays on its desktop, so a
    // window made three times larger does not run off the bottom of the screen.
    QList<std::pair<QWidget *, QPoint>> centres;
    // Centres are taken before the factor changes, while the frame geometry still matches what is
    // on screen.
    for (QWidget *form : forms())
        if (form->isVisible())
            centres.append({form, form->frameGeometry().center()});
    ScreenScale::setFactor(factor);
    // Windows with menu bars fit their contents at once, and once more when the bars have
    // taken their new fonts, which may come through the event queue.
    for (QWidget *form : forms())
        if (qobject_cast<QMainWindow *>(form)) {
            fitToContents(form);
            // The queued second fit runs after the bars have taken fonts that arrive through the
            // event queue.
            QMetaObject::invokeMethod(form, [form] { fitToContents(form); }, Qt::QueuedConnection);
        }
    for (const auto &[form, centre] : centres) {
        const QScreen *screen = form->screen();
        if (!screen)
            continue;
        // The outer size is the current frame margins plus the new widget size; margins of 16 by
        // 39 around 640 by 480 give 656 by 519.
        const QSize frame = form->frameGeometry().size() - form->geometry().size() + form->size();
        QRect place(QPoint(), frame);
        place.moveCenter(centre);
        const QRect desktop = screen->availableGeometry();
        // Clamped so the right edge stays on the desktop, then the left edge; a window wider than
        // the desktop is pinned to its left edge. For a desktop 1920 wide and a window 2000 wide,
        // min gives -80 and max gives 0.
        place.moveLeft(std::max(desktop.left(), std::min(place.left(), desktop.right() + 1 - place.width())));
        place.moveTop(std::max(desktop.top(), std::min(place.top(), desktop.bottom() + 1 - place.height())));
        form->move(place.topLeft());
    }
}

void Game::fitWindowsToScreen(const QSize &area)
{
    // The flag is never cleared here; an empty area makes screenArea look up the screens instead.
    m_fitToScreen = true;
    m_fitArea = area;
    applyOptions();
}

QSize Game::screenArea() const
{
    // The order is: the area given, the screen of the first visible window, the primary screen,
    // and an empty size if there is none.
    if (!m_fitArea.isEmpty())
        return m_fitArea;
    for (const QWidget *form : forms())
        if (form->isVisible() && form->screen())
            return form->screen()->availableGeometry().size();
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().size() : QSize();
}

QSize Game::windowFrame() const
{
    // The largest frame margins among visible windows; 0 by 0 when none is visible.
    QSize frame(0, 0);
    for (const QWidget *form : forms())
        if (form->isVisible())
            frame = frame.expandedTo(form->frameGeometry().size() - form->geometry().size());
    return frame;
}

QList<WindowExtent> Game::windowExtents() const
{
    QList<WindowExtent> windows = gameWindowSizes();
    // The menu and status bars of the hub and the title stand round their client areas.
    for (QWidget *form : forms())
        if (auto *main = qobject_cast<QMainWindow *>(form); main && main->centralWidget()) {
            const QWidget *client = main->centralWidget();
            // Dividing by the factor gives the bars' size at scale 1.
            const QSize bars = (main->size() - client->size()) / ScreenScale::factor();
            windows.append(
                {{wholePixelsToTwips(client->width()), wholePixelsToTwips(client->height())}, bars});
        }
    return windows;
}

bool Game::scaleFits(GameOptions::Scale scale) const
{
    const QSize area = screenArea();
    // Any scale counts as fitting while fitting is off or the screen area is unknown.
    return !m_fitToScreen || area.isEmpty() || windowsFit(windowExtents(), windowFrame(), area, scale);
}

GameOptions::Scale Game::scaleInForce() const
{
    const QSize area = screenArea();
    if (!m_fitToScreen || area.isEmpty())
        return m_options.scale;
    // With fitting on, the chosen scale goes through fittedScale with the windows' extents, frame
    // and area.
    return fittedScale(m_options.scale, windowExtents(), windowFrame(), area);
}

SettingsDialog &Game::openSettings(QWidget &owner)
{
    // A visible dialog is only raised; a hidden one is shown again, and for an existing dialog the
    // owner passed now is used only to centre it.
    if (m_settingsDialog && m_settingsDialog->isVisible()) {
        m_settingsDialog->raise();
        return *m_settingsDialog;
    }
    if (!m_settingsDialog) {
        auto *dialog = new SettingsDialog(*this, owner);
        m_settingsDialog = dialog;
        registerForm(dialog);
    }
    // Just shown, it stands on top already; raising it again only makes the headless
    // platform complain that it cannot.
    showCentredOver(*m_settingsDialog, &owner);
    return *m_settingsDialog;
}

void Game::watchBout(QWidget &opener, int bout, bool scenesOnly)
{
    BoutFilm film;
    // On any problem the player gets the problem's text and no viewer opens.
    if (const FilmProblem problem = filmOfBout(*this, bout, film); problem != FilmProblem::None) {
        message(filmProblemText(problem));
        return;
    }
    // Each call opens a new viewer; none is kept in a slot, so several can be open together.
    auto *viewer = new FilmViewer(*this, film, scenesOnly, opener);
    registerForm(viewer);
    showCentredOver(*viewer, &opener);
}

SettingsDialog *Game::settingsDialog() const
{
    return m_settingsDialog;
}

frmMain &Game::openTitle(const QWidget *opener)
{
    // Each call makes a new title; m_title points to the latest one.
    auto *title = new frmMain(*this);
    m_title = title;
    registerForm(title);
    showCentredOver(*title, opener);
    return *title;
}

MainCommand &Game::hub()
{
    if (!m_hub) {
        m_hub = std::make_unique<MainCommand>(*this);
        registerForm(m_hub.get());
    }
    return *m_hub;
}

saveFile &Game::saveDialog()
{
    return formOnFirstUse(m_saveDialog);
}

loadFile &Game::loadDialog()
{
    return formOnFirstUse(m_loadDialog);
}

MyStatus &Game::myStatus()
{
    return formOnFirstUse(m_myStatus);
}

NextEnemyData &Game::nextEnemyData()
{
    return formOnFirstUse(m_nextEnemyData);
}

Senseki &Game::senseki()
{
    return formOnFirstUse(m_senseki);
}

Growth &Game::growth()
{
    return formOnFirstUse(m_growth);
}

FightStats &Game::fightStats()
{
    return formOnFirstUse(m_fightStats);
}

Ending &Game::ending()
{
    return formOnFirstUse(m_ending);
}

void Game::openEnding(const QWidget *opener)
{
    // The status and record screens return to the ending from now on.
    m_state.varEndFlag = 1;
    Ending &screen = ending();
    showCentredOver(screen, opener);
    screen.subOriginal();
}

frmAbout &Game::openAbout(QWidget &owner)
{
    auto *about = new frmAbout(*this, owner);
    registerForm(about);
    showCentredOver(*about, &owner);
    return *about;
}

Spar &Game::spar()
{
    return formOnFirstUse(m_spar);
}

SandBag &Game::sandBag()
{
    return formOnFirstUse(m_sandBag);
}

PunchingBall &Game::punchingBall()
{
    return formOnFirstUse(m_punchingBall);
}

Setsumei &Game::openInstructions()
{
    // With no activity for varSetsumeiNo, the instructions open with no activity screen and are
    // centred over nothing.
    const std::optional<Activity> activity = Setsumei::activityOf(m_state.varSetsumeiNo);
    ActivityScreen *screen = activity ? activityScreen(*activity) : nullptr;
    auto *dialog = new Setsumei(*this, screen);
    m_instructions = dialog;
    registerForm(dialog);
    // The chairman speaks over the activity he explains.
    showCentredOver(*dialog, screen ? screen->form() : nullptr);
    return *dialog;
}

Setsumei *Game::instructions() const
{
    return m_instructions;
}

ActivityScreen *Game::activityScreen(Activity activity)
{
    switch (activity) {
    // Sparring and bouts share the one Spar screen.
    case ActivitySparring:
    case ActivityBout:
        return &spar();
    case ActivitySandBag:
        return &sandBag();
    case ActivityPunchingBall:
        return &punchingBall();
    default:
        return nullptr;
    }
}

QList<QWidget *> Game::forms() const
{
    // m_forms keeps entries of destroyed windows; only live ones are returned, in the order they
    // were registered.
    QList<QWidget *> alive;
    for (const QPointer<QWidget> &form : m_forms)
        if (form)
            alive.append(form);
    return alive;
}

QWidget *Game::form(const QString &name) const
{
    for (QWidget *candidate : forms())
        if (candidate->objectName() == name)
            return candidate;
    return nullptr;
}

void Game::hideFormsExcept(QWidget *keep)
{
    const QList<QWidget *> all = forms();
    // Hides newest windows first, walking the registration order backwards.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (*it != keep && (*it)->isVisible())
            (*it)->hide();
}

void Game::registerForm(QWidget *form)
{
    // Every window passes through here once, so forms() and the transcript's show and hide lines
    // cover it.
    m_forms.append(form);
    form->installEventFilter(this);
    new EnterClicks(*form);
    new WindowFocus(*form);
    // Emitted after the filter and helpers are in place, so receivers see a fully hooked window.
    emit formRegistered(form);
}

bool Game::eventFilter(QObject *watched, QEvent *event)
{
    // Only top-level windows are logged, and only while a transcript is set; the event is always
    // passed on, never swallowed.
    if (m_transcript && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        if (event->type() == QEvent::Show)
            m_transcript->write(QStringLiteral("show"), {watched->objectName()});
        else if (event->type() == QEvent::Hide)
            m_transcript->write(QStringLiteral("hide"), {watched->objectName()});
    }
    return QObject::eventFilter(watched, event);
}

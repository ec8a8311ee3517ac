#pragma once

#include "data/GameState.h"
#include "fightstats/core/FightLog.h"
#include "fightstats/core/FightStatsFile.h"
#include "history/core/CareerHistory.h"
#include "input/ControllerPort.h"
#include "options/core/GameOptions.h"
#include "options/core/ScaleFit.h"
#include "options/core/UiLanguage.h"
#include "platform/Help.h"
#include "platform/Prompter.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/SysInfo.h"
#include "platform/Terminator.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "replay/core/FilmFile.h"
#include "title/frmMain.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class ActivityScreen;
class Ending;
class FilmRecorder;
class FightStats;
class Growth;
class MainCommand;
class MyStatus;
class PadInput;
class NextEnemyData;
class Senseki;
class frmAbout;
class SettingsDialog;
class Spar;
class PunchingBall;
class SandBag;
class Setsumei;
class Transcript;
class loadFile;
class saveFile;

// Owns the whole game: its state, its clock and chance, the ports to the player and
// the machine, and every screen. Screens reach each other only through it.
class Game : public QObject
{
    Q_OBJECT
public:
    struct Ports
    {
        std::unique_ptr<Random> random;
        std::unique_ptr<Prompter> prompter;
        std::unique_ptr<Sound> sound;
        std::unique_ptr<Settings> settings;
        std::unique_ptr<Terminator> terminator;
        std::unique_ptr<Help> help;
        std::unique_ptr<SysInfo> sysInfo;
        // The desktop's user-interface languages, the preferred first; none for the script
        // driver and the tests, which play in Japanese whatever the desktop says.
        QStringList desktopLanguages;
        std::unique_ptr<ControllerPort> controllers;
    };

    explicit Game(Ports ports);
    ~Game() override;

    GameState &state() { return m_state; }
    // The career day by day; a new career starts it afresh and a load replaces it.
    CareerHistory &history() { return m_history; }
    // The history file beside the save last loaded when the load could not use it (broken,
    // another boxer's, days past the save): the next save there keeps it under another name.
    // Empty when there is none.
    QString &unreadHistoryFile() { return m_unreadHistoryFile; }
    // The film of every bout of the career by its row in the fight record; a new career starts
    // them afresh and a load replaces them.
    CareerFilms &films() { return m_films; }
    // The films file beside the save last loaded when the load could not read it: the next save
    // there keeps it under another name. Empty when there is none.
    QString &unreadFilmFile() { return m_unreadFilmFile; }
    // Films each bout as it is fought.
    FilmRecorder &filmRecorder() { return *m_filmRecorder; }
    // Every bout and sparring session counted in this career; a new career starts it afresh
    // and a load replaces it.
    FightLog &fightLog() { return m_fightLog; }
    // How the last load found the statistics file beside the save (Loaded for a new career).
    FightStatsLoad &fightStatsLoad() { return m_fightStatsLoad; }
    // The statistics file beside the save last loaded when the load could not use it: the next
    // save there keeps it under another name. Empty when there is none.
    QString &unreadFightStatsFile() { return m_unreadFightStatsFile; }
    Scheduler &scheduler() { return m_scheduler; }
    Random &random() { return *m_ports.random; }
    Prompter &prompter() { return *m_ports.prompter; }
    Sound &sound() { return *m_ports.sound; }
    Settings &settings() { return *m_ports.settings; }
    Terminator &terminator() { return *m_ports.terminator; }
    Help &help() { return *m_ports.help; }
    SysInfo &sysInfo() { return *m_ports.sysInfo; }
    ControllerPort &controllers() { return *m_ports.controllers; }
    // The controllers' buttons as the keys they stand for on the game's windows.
    PadInput &pad() { return *m_pad; }

    // The player's options in force now.
    const GameOptions &options() const { return m_options; }
    // Puts new options in force at once (window scale, sound), keeps them in the settings
    // store for the next start, and announces them (optionsChanged).
    void setOptions(const GameOptions &options);
    // Puts a language in force for this run alone (--language): the settings store keeps the
    // player's own choice until the player chooses another.
    void setLanguageForThisRun(GameOptions::Language language);
    // The language the options put in force on this desktop.
    UiLanguage languageInForce() const;
    // From now on keeps every window whole on the screen the game is on, or on a screen
    // area of that size (in device-independent pixels) when one is given: a chosen scale
    // at which a window would not fit gives way to the largest that fits. Headless, the
    // game keeps to no screen.
    void fitWindowsToScreen(const QSize &area = QSize());
    // True when every window of the game fits its screen at that scale.
    bool scaleFits(GameOptions::Scale scale) const;
    // The scale in force: the chosen one, or the largest that fits the screen.
    GameOptions::Scale scaleInForce() const;

    // A message box with the game's defaults (OK only, no icon, the application title).
    Prompter::Answer message(const QString &text, Prompter::Buttons buttons = Prompter::Buttons::Ok,
                             const QString &caption = Prompter::applicationTitle());
    // Ends the program at once; the caller returns right after.
    void end() { terminator().end(); }
    bool hasEnded() const { return m_ports.terminator->hasEnded(); }

    // The title screen while it exists, else null.
    frmMain *title() const { return m_title; }
    // Creates a new title screen and shows it over OPENER (on the screen when null).
    frmMain &openTitle(const QWidget *opener = nullptr);
    // The hub, created on first use.
    MainCommand &hub();
    // The status card, the next opponent's card and the fight record, created on first use.
    MyStatus &myStatus();
    NextEnemyData &nextEnemyData();
    Senseki &senseki();
    // The growth chart, created on first use.
    Growth &growth();
    // The fight statistics card, created on first use.
    FightStats &fightStats();
    // The ending screen, created on first use; it stays hidden and silent until openEnding().
    Ending &ending();
    // After the win over the last champion: shows the ending screen over OPENER (the bout)
    // and starts its gongs.
    void openEnding(const QWidget *opener = nullptr);
    // Builds an About box owned by that screen and shows it modally over it; it deletes itself at OK.
    frmAbout &openAbout(QWidget &owner);
    // Opens the settings dialog over that screen (or raises the one open); it pauses the
    // clock while it is open and deletes itself when it closes.
    SettingsDialog &openSettings(QWidget &owner);
    // Opens the viewer of the film of the bout on that row of the fight record over OPENER,
    // whole or only its knockdown scenes, or says in a box why that bout cannot be watched.
    void watchBout(QWidget &opener, int bout, bool scenesOnly);
    // The settings dialog while it is open, else null.
    SettingsDialog *settingsDialog() const;
    // The fight screen, created on first use.
    Spar &spar();
    // The save dialog, created on first use.
    saveFile &saveDialog();
    // The load dialog, created on first use.
    loadFile &loadDialog();
    // The sandbag training, created on first use.
    SandBag &sandBag();
    // The punching-ball training, created on first use.
    PunchingBall &punchingBall();
    // Builds a new instructions dialog for the activity varSetsumeiNo names and shows it over
    // that activity's screen; it deletes itself when it closes.
    Setsumei &openInstructions();
    // The instructions dialog while it is open, else null.
    Setsumei *instructions() const;
    // The screen that runs an activity or the bout, or null while that screen is not part of the game.
    ActivityScreen *activityScreen(Activity activity);

    // Every screen that exists now, in the order they were created.
    QList<QWidget *> forms() const;
    // The existing screen of that name, or null.
    QWidget *form(const QString &name) const;
    // Hides every visible screen but one, the most recently created first.
    void hideFormsExcept(QWidget *keep);

    // Records screens being shown and hidden in the transcript from now on.
    void setTranscript(Transcript *transcript) { m_transcript = transcript; }
    Transcript *transcript() const { return m_transcript; }

signals:
    // The options in force have changed; screens that show or play them follow at once.
    void optionsChanged();
    // The options in force bind other inputs (after optionsChanged): screens bind their keys
    // afresh, letting go of the held ones.
    void bindingsChanged();
    // A new screen has become part of the game (see forms()).
    void formRegistered(QWidget *form);
    // A bout's clock starts: at once as it opens, or at the OK of the chairman's instructions.
    void firstBell(bool afterInstructions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerForm(QWidget *form);
    // Makes the window scale, the sound and the language follow the options in force.
    void applyOptions();
    // The free area of the screen the game is on, and the frame a window manager puts round
    // a window there (none before a window has been shown).
    QSize screenArea() const;
    QSize windowFrame() const;
    // Every window's size, with the bars the hub and the title hold round their client areas.
    QList<WindowExtent> windowExtents() const;
    // The screen in that slot, created and registered the first time it is asked for.
    template <typename Form> Form &formOnFirstUse(std::unique_ptr<Form> &slot);

    Ports m_ports;
    Scheduler m_scheduler;
    std::unique_ptr<PadInput> m_pad;
    GameState m_state;
    CareerHistory m_history;
    QString m_unreadHistoryFile;
    FightLog m_fightLog;
    FightStatsLoad m_fightStatsLoad = FightStatsLoad::Loaded;
    QString m_unreadFightStatsFile;
    GameOptions m_options;
    // The language the settings store keeps, which --language does not change.
    GameOptions::Language m_storedLanguage = GameOptions::Language::Auto;
    CareerFilms m_films;
    QString m_unreadFilmFile;
    std::unique_ptr<FilmRecorder> m_filmRecorder;
    Transcript *m_transcript = nullptr;
    bool m_fitToScreen = false;
    QSize m_fitArea;
    QList<QPointer<QWidget>> m_forms;
    QPointer<frmMain> m_title;
    std::unique_ptr<MainCommand> m_hub;
    std::unique_ptr<MyStatus> m_myStatus;
    std::unique_ptr<NextEnemyData> m_nextEnemyData;
    std::unique_ptr<Senseki> m_senseki;
    std::unique_ptr<Growth> m_growth;
    std::unique_ptr<FightStats> m_fightStats;
    std::unique_ptr<Ending> m_ending;
    std::unique_ptr<Spar> m_spar;
    std::unique_ptr<saveFile> m_saveDialog;
    std::unique_ptr<loadFile> m_loadDialog;
    std::unique_ptr<SandBag> m_sandBag;
    std::unique_ptr<PunchingBall> m_punchingBall;
    QPointer<Setsumei> m_instructions;
    QPointer<SettingsDialog> m_settingsDialog;
};

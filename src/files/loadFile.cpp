/*
 * Adds a list of the current directory's .sav files to the shared dialog and loads the chosen one
 * into the game state. directoryChanged refills the list whenever the base class moves, and keeps
 * the selection when the same directory is listed again. openClicked loads the save and, only if
 * it loaded, the history, films and fight statistics beside it. Any side file that could not be
 * used is noted, so that saving later sets it aside. A loaded or rejected file closes the dialog
 * towards the hub, or ends the game when a rejected file was opened from the title.
 */
#include "files/loadFile.h"

#include "app/Game.h"
#include "fightstats/core/FightStatsFile.h"
#include "files/core/SaveFile.h"
#include "history/core/HistoryFile.h"
#include "replay/core/FilmFile.h"
#include "hub/MainCommand.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

loadFile::loadFile(Game &game)
    : SaveLoadDialog(
          game,
          {QStringLiteral("loadFile"), "loadFile", QT_TRANSLATE_NOOP("loadFile", "データのロード"),
           QT_TRANSLATE_NOOP("loadFile", "ボクサーデータのロード"),
           QT_TRANSLATE_NOOP("loadFile", "保存した場所を選び、ロードするファイルを選択して「ボクサーデータを開く」"
                                         "ボタンを押して下さい。"),
           QT_TRANSLATE_NOOP("loadFile", "ボクサーデータを開く")},
          {QSize(6480, 4680), QRect(240, 585, 6000, 525), QRect(120, 1200, 6240, 2760),
           QRect(240, 1320, 2880, LineHeight), QRect(240, 1740, 2880, 2100), QRect(2280, 4080, 2520, 435),
           QRect(4920, 4080, 1320, 435)})
{
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    placeTwips(m_files, 3360, 1320, 2880, 2520);
    placeInTabOrder(m_files);
    // Tabbing into the list makes its first file the current one without choosing it, and the
    // arrow keys cannot move past a single file: the file a keyboard points at is the one chosen.
    connect(m_files, &QListWidget::currentItemChanged, this, [](QListWidgetItem *current) {
        // Selecting the current item makes keyboard movement choose files, since openClicked reads
        // the selection, not the current item.
        if (current && !current->isSelected())
            current->setSelected(true);
    });
    // Enter on a file opens it, as Enter on a folder of the directory list enters it.
    connect(m_files, &QListWidget::itemActivated, this, [this] { openButton()->click(); });
    // The base constructor does not call this hook, so the file list is filled here.
    // m_listedDirectory is still empty at this point, so no earlier choice is sought.
    directoryChanged();
}

void loadFile::directoryChanged()
{
    // The choice survives a refresh of the same directory as long as the file is still there.
    const QList<QListWidgetItem *> chosen = m_files->selectedItems();
    // Only the first selected file's name is remembered.
    const QString previous = chosen.isEmpty() ? QString() : chosen.first()->text();
    const bool sameDirectory = m_listedDirectory == directory();
    m_files->clear();
    m_files->addItems(
        QDir(directory()).entryList({QStringLiteral("*.sav")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    m_listedDirectory = directory();
    // A new directory, or no earlier choice, leaves nothing selected.
    if (!sameDirectory || previous.isEmpty())
        return;
    const QList<QListWidgetItem *> again = m_files->findItems(previous, Qt::MatchExactly);
    if (!again.isEmpty())
        m_files->setCurrentItem(again.first());
}

void loadFile::openClicked()
{
    const QList<QListWidgetItem *> chosen = m_files->selectedItems();
    if (chosen.isEmpty()) {
        m_game.message(tr("ファイルが選択されていません。\r\nロードするファイルを選択して下さい。"));
        return;
    }
    const QString path = QDir::toNativeSeparators(QDir(directory()).filePath(chosen.first()->text()));
    GameState &state = m_game.state();
    // Read before the load, which is given this same state to fill.
    const bool fromTitle = state.varTitleLoad == 1;
    switch (loadSaveFile(path, state)) {
    case SaveFileLoad::CannotOpen:
        tellCannotOpen(path);
        // The list is refreshed in case the file has gone.
        directoryChanged();
        return;
    case SaveFileLoad::Rejected:
        m_game.message(tr("このセーブデータは「Ring Glory」のセーブデータではありません。\r\n"
                          "「Ring Glory」で作成したセーブデータをご使用下さい。"));
        // From the title there is no career to go back to.
        if (fromTitle) {
            m_game.end();
            return;
        }
        returnToHub();
        return;
    case SaveFileLoad::Loaded:
        // The side files are found from this path, and later saves write to it.
        state.varFileName = path;
        loadHistory(path);
        loadFilms(path);
        loadFightStats(path);
        if (fromTitle) {
            state.varTitleLoad = 0;
            // From the title, the flag is cleared and the hub is shown centred over the dialog
            // before the dialog hides.
            showCentredOver(m_game.hub(), this);
        }
        returnToHub();
        return;
    }
}

void loadFile::loadHistory(const QString &savePath)
{
    const QString path = historyPathFor(savePath);
    HistoryLoad how = HistoryLoad::Loaded;
    m_game.history() = readHistoryFile(path, m_game.state(), &how);
    // A broken or foreign history is noted by path, so the next save sets it aside instead of
    // writing over it; any other outcome clears the note.
    const bool unread = how == HistoryLoad::Broken || how == HistoryLoad::Foreign;
    m_game.unreadHistoryFile() = unread ? path : QString();
}

void loadFile::loadFilms(const QString &savePath)
{
    const QString path = filmsPathFor(savePath);
    FilmsLoad how = FilmsLoad::Loaded;
    m_game.films() = readFilmFile(path, m_game.state().varSensekiCount, &how);
    // Only a broken films file is noted.
    m_game.unreadFilmFile() = how == FilmsLoad::Broken ? path : QString();
}

void loadFile::loadFightStats(const QString &savePath)
{
    const QString path = fightStatsPathFor(savePath);
    // The outcome is written into the game's own field, so it stays readable after the load.
    FightStatsLoad &how = m_game.fightStatsLoad();
    m_game.fightLog() = readFightStatsFile(path, m_game.state(), &how);
    const bool unread = how == FightStatsLoad::Broken || how == FightStatsLoad::Foreign;
    m_game.unreadFightStatsFile() = unread ? path : QString();
}

void loadFile::cancelClicked()
{
    GameState &state = m_game.state();
    // When opened from the title, the title screen returns and the flag is cleared; otherwise the
    // hub is redisplayed and enabled again.
    if (state.varTitleLoad == 1) {
        m_game.openTitle(this);
        state.varTitleLoad = 0;
    } else {
        m_game.hub().subMainHyoji();
        m_game.hub().setEnabled(true);
    }
    hide();
}

void loadFile::returnToHub()
{
    MainCommand &hub = m_game.hub();
    // The hub's career display is refreshed whether the file was loaded or rejected.
    hub.refreshCareer();
    hub.setEnabled(true);
    hide();
}

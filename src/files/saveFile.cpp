/*
 * Adds a file-name box to the shared dialog and writes the career into the chosen directory.
 * openClicked checks the name, points the state's file name at the new path and calls subSaveFile.
 * subSaveFile writes the save and only then the history, films and fight statistics beside it. A
 * failed main save restores the earlier file name and leaves the dialog open. Each side file the
 * last load could not use is renamed aside before the new one is written, and a failed rename
 * leaves that side file unwritten. Side-file failures are only reported and never undo the save.
 */
#include "files/saveFile.h"

#include "app/Game.h"
#include "fightstats/core/FightStatsFile.h"
#include "files/core/SaveFile.h"
#include "files/core/SaveName.h"
#include "history/core/HistoryFile.h"
#include "replay/core/FilmFile.h"
#include "hub/MainCommand.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {
// The name box's first text: the example of a name it shows until the player types one.
QString defaultName()
{
    return saveFile::tr("セーブファイル名(*.sav)");
}
} // namespace

saveFile::saveFile(Game &game)
    : SaveLoadDialog(game,
                     {QStringLiteral("saveFile"), "saveFile", QT_TRANSLATE_NOOP("saveFile", "データのセーブ"),
                      QT_TRANSLATE_NOOP("saveFile", "ボクサーデータのセーブ"),
                      QT_TRANSLATE_NOOP("saveFile", "保存場所を選び、　　セーブするファイル名を入力して「保存」　"
                                                    "ボタンを押して下さい。"),
                      QT_TRANSLATE_NOOP("saveFile", "保存")},
                     {QSize(3360, 5160), QRect(240, 585, 2880, 810), QRect(120, 1500, 3120, 2910),
                      QRect(240, 1620, 2880, LineHeight), QRect(240, 2040, 2880, 1800), QRect(480, 4560, 1200, 435),
                      QRect(1800, 4560, 1320, 435)})
{
    // Remembered so that retranslate can tell the untouched example from a typed name.
    m_shownDefaultName = defaultName();
    m_name = new QLineEdit(m_shownDefaultName, this);
    m_name->setObjectName(QStringLiteral("Text1"));
    placeTwips(m_name, 240, 3960, 2880, LineHeight);
    // Enter in the name box saves just like the button.
    connect(m_name, &QLineEdit::returnPressed, this, &saveFile::openClicked);
    placeInTabOrder(m_name);
}

void saveFile::retranslate()
{
    SaveLoadDialog::retranslate();
    // Only the example text is replaced in the new language; a name the player typed stays.
    if (m_name->text() == m_shownDefaultName)
        m_name->setText(defaultName());
    m_shownDefaultName = defaultName();
}

bool saveFile::subSaveFile()
{
    GameState &state = m_game.state();
    switch (writeSaveFile(state.varFileName, state)) {
    case SaveFileWrite::Written:
        saveHistory();
        saveFilms();
        saveFightStats();
        // Side-file results do not change the return value; each one reports its own failure.
        return true;
    case SaveFileWrite::UnwritableText:
        m_game.message(tr("セーブできませんでした。\r\n"
                          "ボクサー名などに、セーブできない文字が使われています。"));
        return false;
    case SaveFileWrite::CannotWrite:
        m_game.message(tr("「%1」にセーブできませんでした。\r\n保存場所を確かめて下さい。").arg(state.varFileName));
        return false;
    }
    // Reached only for a value outside the listed cases.
    return false;
}

void saveFile::saveHistory()
{
    const GameState &state = m_game.state();
    const QString path = historyPathFor(state.varFileName);
    const QString shownPath = QDir::toNativeSeparators(path);
    // A history the load could not use may hold days found nowhere else: it is kept under
    // another name, never written over.
    QString keptAs;
    QString &unread = m_game.unreadHistoryFile();
    // Compared as file infos, so two spellings of one path match.
    if (!unread.isEmpty() && QFileInfo(unread) == QFileInfo(path)) {
        // If the unread file has since vanished, there is nothing to keep and the note is simply
        // cleared.
        if (QFileInfo(path).isFile()) {
            keptAs = setHistoryFileAside(path);
            // An empty name means the rename failed. The history is then not written, so the
            // unread file survives as it was.
            if (keptAs.isEmpty()) {
                m_game.message(tr("セーブはできましたが、読み込めない成長記録「%1」の名前を変えられないため、"
                                  "新しい成長記録は書き込みませんでした。")
                                   .arg(shownPath));
                return;
            }
        }
        // Cleared so that later saves to this path write normally.
        unread.clear();
    }
    // The save itself is written; only the chart's days may not be, and then the old history file stays.
    switch (writeHistoryFile(path, m_game.history(),
                             state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText())) {
    case HistoryWrite::Written:
        break;
    case HistoryWrite::CannotWrite:
        m_game.message(
            tr("セーブはできましたが、成長記録「%1」を書き込めませんでした。\r\n保存場所の空きを確かめて下さい。")
                .arg(shownPath));
        break;
    case HistoryWrite::CannotHold:
        m_game.message(
            tr("セーブはできましたが、成長記録「%1」は記録できる大きさや値を超えたため、書き込めませんでした。")
                .arg(shownPath));
        break;
    }
    // Reported after the write outcome, naming both the original path and the kept name.
    if (!keptAs.isEmpty())
        m_game.message(
            tr("「%1」はこのセーブデータの成長記録として読み込めなかったため、消さずに「%2」として残しました。")
                .arg(shownPath, QDir::toNativeSeparators(keptAs)));
}

void saveFile::saveFilms()
{
    const QString path = filmsPathFor(m_game.state().varFileName);
    // A films file the load could not read is kept under another name, never written over.
    QString &unread = m_game.unreadFilmFile();
    if (!unread.isEmpty() && QFileInfo(unread) == QFileInfo(path)) {
        // Set aside with the same helper as the history, but the kept name is not reported.
        if (QFileInfo(path).isFile() && setHistoryFileAside(path).isEmpty()) {
            m_game.message(tr("セーブはできましたが、読み込めない試合の記録映像「%1」の名前を変えられないため、"
                              "新しい記録映像は書き込みませんでした。")
                               .arg(QDir::toNativeSeparators(path)));
            return;
        }
        unread.clear();
    }
    // A failed write is only reported; the save stands.
    if (!writeFilmFile(path, m_game.films()))
        m_game.message(tr("セーブはできましたが、試合の記録映像「%1」を書き込めませんでした。\r\n"
                          "保存場所の空きを確かめて下さい。")
                           .arg(QDir::toNativeSeparators(path)));
}

void saveFile::saveFightStats()
{
    const GameState &state = m_game.state();
    const QString path = fightStatsPathFor(state.varFileName);
    const QString shownPath = QDir::toNativeSeparators(path);
    // A statistics file the load could not use may hold bouts found nowhere else: it is kept
    // under another name, never written over.
    QString keptAs;
    QString &unread = m_game.unreadFightStatsFile();
    // Same handling as the history file: an unread statistics file at this path is renamed aside,
    // and if that fails nothing new is written.
    if (!unread.isEmpty() && QFileInfo(unread) == QFileInfo(path)) {
        if (QFileInfo(path).isFile()) {
            keptAs = setHistoryFileAside(path);
            if (keptAs.isEmpty()) {
                m_game.message(
                    tr("セーブはできましたが、読み込めない試合データ「%1」の名前を変えられないため、"
                       "新しい試合データは書き込みませんでした。")
                        .arg(shownPath));
                return;
            }
        }
        unread.clear();
    }
    switch (writeFightStatsFile(path, m_game.fightLog(),
                                state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText())) {
    case FightStatsWrite::Written:
        break;
    case FightStatsWrite::CannotWrite:
        m_game.message(tr("セーブはできましたが、試合データ「%1」を書き込めませんでした。\r\n"
                          "保存場所の空きを確かめて下さい。")
                           .arg(shownPath));
        break;
    case FightStatsWrite::CannotHold:
        m_game.message(tr("セーブはできましたが、試合データ「%1」は記録できる大きさや値を超えたため、"
                          "書き込めませんでした。")
                           .arg(shownPath));
        break;
    }
    if (!keptAs.isEmpty())
        m_game.message(
            tr("「%1」はこのセーブデータの試合データとして読み込めなかったため、消さずに「%2」として"
               "残しました。")
                .arg(shownPath, QDir::toNativeSeparators(keptAs)));
}

void saveFile::openClicked()
{
    const QString name = m_name->text();
    // A rejected name keeps the dialog open with the name as typed.
    if (!isAcceptableSaveName(name)) {
        m_game.message(tr("このファイル名ではセーブできません。\r\n別のファイル名を入力して下さい。"));
        return;
    }
    GameState &state = m_game.state();
    // A save that failed leaves the career pointing at the file it last saved or loaded.
    const QString previous = state.varFileName;
    // subSaveFile and every side-file path are derived from this value, so it is set before the
    // write.
    state.varFileName = savePath(directory(), name);
    if (!subSaveFile()) {
        state.varFileName = previous;
        return;
    }
    // Only a written save closes the dialog and gives control back to the hub.
    hide();
    m_game.hub().setEnabled(true);
}

void saveFile::cancelClicked()
{
    hide();
    m_game.hub().setEnabled(true);
}

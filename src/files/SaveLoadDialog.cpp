/*
 * Builds the shared save/load window from twip placements and keeps its drive combo box and
 * directory tree in step with one current directory, m_directory. Every move goes through
 * changeDirectory: it checks the target, refills the tree, re-selects the drive, calls the
 * directoryChanged hook and then emits directoryChosen. The drive and tree signals both lead back
 * into it. Drive refills and selections run under signal blockers, so rebuilding the combo box
 * never triggers a move. showEvent rebuilds both lists each time the window appears, and
 * retranslate and followScale reapply texts and sizes on language and scale changes.
 */
#include "files/SaveLoadDialog.h"

#include "app/Game.h"
#include "platform/CloseKeys.h"
#include "platform/GameLabel.h"
#include "platform/ScreenScale.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "platform/core/FolderConfinement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace {
GameLabel *addLabel(QWidget *parent, const QString &name, const QFont &font)
{
    auto *label = new GameLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QRect &place)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(gothicFont(9));
    placeTwips(button, place.left(), place.top(), place.width(), place.height());
    return button;
}

// Unpacks a twip rectangle into placeTwips's left, top, width and height.
void place(QWidget *widget, const QRect &twips)
{
    placeTwips(widget, twips.left(), twips.top(), twips.width(), twips.height());
}
} // namespace

SaveLoadDialog::SaveLoadDialog(Game &game, const Texts &texts, const Places &places)
    : m_game(game), m_texts(texts), m_directory(QDir::currentPath())
{
    setObjectName(texts.name);
    setClientSizeTwips(this, places.client.width(), places.client.height());

    auto *frame = new ShapeWidget(ShapeWidget::Kind::Rectangle, this, QStringLiteral("Shape1"));
    frame->setFill(Qt::white);
    place(frame, places.frame);

    // The heading spans the client width less one margin on each side.
    const int textWidth = places.client.width() - 2 * Margin;
    m_heading = addLabel(this, QStringLiteral("Label1"), gothicFont(12));
    placeTwips(m_heading, Margin, 120, textWidth, 405);
    m_instruction = addLabel(this, QStringLiteral("Label2"), gothicFont(9, false));
    m_instruction->setWordWrap(true);
    place(m_instruction, places.instruction);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    place(m_drives, places.drives);
    connect(m_drives, &QComboBox::currentIndexChanged, this, &SaveLoadDialog::driveChosen);

    m_directories = new QTreeWidget(this);
    m_directories->setObjectName(QStringLiteral("Dir1"));
    m_directories->setHeaderHidden(true);
    m_directories->setRootIsDecorated(false);
    m_directories->setItemsExpandable(false);
    // Every level stays open, so the branch arrows would promise a folding that never comes.
    m_directories->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    // A list with a style sheet keeps the font it was polished with when the application's
    // changes, so it has one of its own that the window scale sizes.
    m_directories->setFont(gothicFont(9, false));
    place(m_directories, places.directories);
    connect(m_directories, &QTreeWidget::itemActivated, this, &SaveLoadDialog::directoryActivated);
    connect(&ScreenScale::instance(), &ScreenScale::changed, this, &SaveLoadDialog::followScale);

    m_open = addButton(this, QStringLiteral("Open"), places.open);
    connect(m_open, &QPushButton::clicked, this, &SaveLoadDialog::openClicked);
    m_cancel = addButton(this, QStringLiteral("Cancel"), places.cancel);
    connect(m_cancel, &QPushButton::clicked, this, &SaveLoadDialog::cancelClicked);
    new CloseKeys(*this, *m_cancel);
    // Qualified so that the base version runs here. It must come after every label, button and
    // list it sets, including the instruction and tree that followScale resizes.
    SaveLoadDialog::retranslate();

    // The drive list is filled before the tree, and both start from the working directory that
    // m_directory was initialised with.
    fillDrives();
    fillDirectories();
}

bool SaveLoadDialog::changeDirectory(const QString &path)
{
    // Relative paths are resolved from the shown directory and then cleaned; from /home/a, the
    // path .. becomes /home.
    const QString target = QDir::cleanPath(QDir(m_directory).absoluteFilePath(path));
    const QFileInfo info(target);
    // The target must be enterable: readable for listing and executable for access.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // An empty confinement allows any directory.
    if (!m_confinement.isEmpty() && !liesWithinFolder(target, m_confinement))
        return false;
    m_directory = target;
    // The tree is rebuilt before the hook runs, so a derived screen that lists files already sees
    // the new directory.
    fillDirectories();
    selectDriveOf(m_directory);
    directoryChanged();
    emit directoryChosen(m_directory);
    return true;
}

void SaveLoadDialog::refreshListing()
{
    fillDirectories();
    directoryChanged();
}

void SaveLoadDialog::tellCannotOpen(const QString &path)
{
    m_game.message(tr("「%1」を開けませんでした。").arg(QDir::toNativeSeparators(path)));
}

void SaveLoadDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate(m_texts.context, m_texts.caption));
    m_heading->setText(QCoreApplication::translate(m_texts.context, m_texts.heading));
    m_instruction->setText(QCoreApplication::translate(m_texts.context, m_texts.instruction));
    m_open->setText(QCoreApplication::translate(m_texts.context, m_texts.openCaption));
    m_cancel->setText(tr("キャンセル"));
    followScale();
}

void SaveLoadDialog::changeEvent(QEvent *event)
{
    // Language changes go to the virtual retranslate, so a derived screen's own texts follow too.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SaveLoadDialog::placeInTabOrder(QWidget *field)
{
    setTabOrder(m_directories, field);
    setTabOrder(field, m_open);
}

void SaveLoadDialog::followScale()
{
    // The spaces in the instruction mark where its lines break; a line too long for the box
    // in the Gothic faces found here is set a little smaller rather than split, afresh at
    // each scale since a font three times the size is not exactly three times as wide.
    m_instruction->setFont(gothicFont(9, false));
    m_instruction->shrinkToFit();
    // The tree's indentation is fixed in twips, so it is converted to pixels again at each scale.
    m_directories->setIndentation(twipsToPixels(180));
}

void SaveLoadDialog::fillDrives()
{
    // Blocked so that clearing and refilling the combo box does not call driveChosen and move the
    // directory.
    const QSignalBlocker quiet(m_drives);
    m_drives->clear();
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo &a, const QStorageInfo &b) { return a.rootPath() < b.rootPath(); });
    // Only mounted roots that exist as directories are offered, sorted by root path. The item data
    // keeps the Qt path, while the text shows native separators.
    for (const QStorageInfo &volume : volumes)
        if (QFileInfo(volume.rootPath()).isDir())
            m_drives->addItem(QDir::toNativeSeparators(volume.rootPath()), volume.rootPath());
    selectDriveOf(m_directory);
}

void SaveLoadDialog::selectDriveOf(const QString &directory)
{
    // A directory whose volume was not listed gets its root appended, so the combo box always
    // shows the current drive.
    const QString root = QStorageInfo(directory).rootPath();
    int index = m_drives->findData(root);
    // Blocked after the lookup, so that adding and selecting the root do not re-enter driveChosen.
    const QSignalBlocker quiet(m_drives);
    if (index < 0) {
        m_drives->addItem(QDir::toNativeSeparators(root), root);
        index = m_drives->count() - 1;
    }
    m_drives->setCurrentIndex(index);
}

void SaveLoadDialog::fillDirectories()
{
    m_directories->clear();
    QStringList chain;
    // Walks up to the root, prepending each level; from /home/a the chain is /, /home, /home/a.
    // The loop always adds at least one entry, so parent ends up non-null below.
    for (QDir up(m_directory);;) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirIcon);
    QTreeWidgetItem *parent = nullptr;
    for (const QString &path : std::as_const(chain)) {
        // The root is shown by its full native path, since its file name is empty; every other
        // level shows its last name.
        const QString name = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto *item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(m_directories, {name});
        item->setIcon(0, openFolder);
        // UserRole holds the absolute path that directoryActivated moves to.
        item->setData(0, Qt::UserRole, path);
        item->setExpanded(true);
        parent = item;
    }
    // Subdirectories, sorted by name ignoring case and without . and .., hang as closed folders
    // under the current directory's item.
    const QFileInfoList subdirectories =
        QDir(m_directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &subdirectory : subdirectories) {
        auto *item = new QTreeWidgetItem(parent, {subdirectory.fileName()});
        item->setIcon(0, closedFolder);
        item->setData(0, Qt::UserRole, subdirectory.absoluteFilePath());
    }
    // The current directory, the last item of the chain, is made current and scrolled into view.
    m_directories->setCurrentItem(parent);
    m_directories->scrollToItem(parent);
}

void SaveLoadDialog::driveChosen(int index)
{
    // A negative index means no item is current, so there is nothing to move to.
    if (index < 0)
        return;
    if (changeDirectory(m_drives->itemData(index).toString()))
        return;
    // The change of drive is given up: the lists stay where they were.
    m_game.message(tr("フロッピーディスクをセットして下さい。"));
    // Puts the combo box back on the current directory's drive under a signal blocker, so this
    // does not call driveChosen again.
    selectDriveOf(m_directory);
}

void SaveLoadDialog::directoryActivated(QTreeWidgetItem *item)
{
    const QString path = item->data(0, Qt::UserRole).toString();
    // Activating the directory already shown does nothing; any other path that cannot be entered
    // is reported.
    if (path != m_directory && !changeDirectory(path))
        tellCannotOpen(path);
}

void SaveLoadDialog::showEvent(QShowEvent *event)
{
    // The disk may have changed while the dialog was hidden; the place chosen stays if it still exists.
    while (!QFileInfo(m_directory).isDir() && !QDir(m_directory).isRoot())
        m_directory = QFileInfo(m_directory).absolutePath();
    // Drives are refilled too, since volumes may have been mounted or removed meanwhile.
    fillDrives();
    fillDirectories();
    directoryChanged();
    QWidget::showEvent(event);
}

void SaveLoadDialog::closeEvent(QCloseEvent *event)
{
    // Ignored so the window is not closed here; cancelClicked decides what is hidden or shown
    // instead.
    event->ignore();
    cancelClicked();
}

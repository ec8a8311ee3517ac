/*
 * A game-wide modal dialog with three tabs: general options, the ControlsPage for bindings, and
 * controller options. The controls keep no state of their own: showOptions sets each one from the
 * game's options with its signals blocked. Any change a player makes runs choose, which rebuilds
 * the whole option set from every control and passes it to Game::setOptions. The game's scheduler
 * is paused from show to hide through holdClock. A language change retranslates every text and
 * then refreshes the values.
 */
#include "options/SettingsDialog.h"

#include "app/Game.h"
#include "options/ControlsPage.h"
#include "platform/Twips.h"
#include "platform/TwipsTabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <algorithm>
#include <iterator>

namespace {
// Three pages over the close button, wide enough for the Controls page's list. The general
// page keeps the places its rows always had.
constexpr int ClientWidth = 7080;
// Layout in twips: the tabs run from 60 to 4500 down and from 60 to 7020 across. The close button
// sits below them at 4590 and ends at 6960 across and 4995 down, inside the 7080 × 5100 client
// area.
constexpr int ClientHeight = 5100;
constexpr int TabRowHeight = 360;
constexpr QRect TabsPlace{60, 60, 6960, 4440};
constexpr QRect ClosePlace{5700, 4590, 1260, 405};
constexpr int CaptionLeft = 240;
constexpr int CaptionWidth = 1560;
constexpr int ChoiceLeft = 1920;
constexpr int ChoiceWidth = 3480;
constexpr int VolumeWidth = 2880;
constexpr int RowHeight = 330;


// The scales in the order of the scale list.
constexpr GameOptions::Scale Scales[] = {GameOptions::Scale::Auto, GameOptions::Scale::Percent100,
                                         GameOptions::Scale::Percent150, GameOptions::Scale::Percent200,
                                         GameOptions::Scale::Percent300};
// The languages in the order of the language list.
constexpr GameOptions::Language Languages[] = {GameOptions::Language::Auto, GameOptions::Language::Japanese,
                                               GameOptions::Language::English};

// Indexed alongside Scales: showOptions decorates names[i] and choose reads Scales at the same
// index, so both lists must keep one order.
QStringList scaleNames()
{
    return {SettingsDialog::tr("自動 (デスクトップに合わせる)"), QStringLiteral("100%"), QStringLiteral("150%"),
            QStringLiteral("200%"), QStringLiteral("300%")};
}

// Each language by its own name, so that a player who reads only one of them finds it.
QStringList languageNames()
{
    // Matched to Languages by index in showOptions and choose.
    return {SettingsDialog::tr("自動 (Auto)"), QStringLiteral("日本語"), QStringLiteral("English")};
}

QLabel *addCaption(QWidget *parent, const QString &name, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(gothicFont(9, false));
    placeTwips(label, CaptionLeft, top, CaptionWidth, RowHeight);
    return label;
}

// One placement for combos, sliders and check boxes in the choice column; the width parameter lets
// the volume slider leave room for its value label.
template <typename Control> Control *addChoice(QWidget *parent, const QString &name, int top, int width = ChoiceWidth)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    control->setFont(gothicFont(9, false));
    placeTwips(control, ChoiceLeft, top, width, RowHeight);
    return control;
}

QPushButton *addButton(QWidget *parent, const QString &name, QRect place)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(gothicFont(9, false));
    placeTwips(button, place.left(), place.top(), place.width(), place.height());
    return button;
}
} // namespace

SettingsDialog::SettingsDialog(Game &game, QWidget &owner) : QDialog(&owner), m_game(game)
{
    setObjectName(QStringLiteral("frmSettings"));
    // Deleted when closed. hideEvent and the destructor both release the clock, and holdClock
    // makes the second call do nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal for the whole game, but shown without a nested event loop, so that the script
    // driver can go on; the clock is held instead.
    setWindowModality(Qt::ApplicationModal);
    setClientSizeTwips(this, ClientWidth, ClientHeight);

    m_tabs = new TwipsTabWidget(TabRowHeight, this);
    m_tabs->setObjectName(QStringLiteral("tabPages"));
    m_tabs->setFont(gothicFont(9, false));
    placeTwips(m_tabs, TabsPlace.left(), TabsPlace.top(), TabsPlace.width(), TabsPlace.height());
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("pageGeneral"));
    m_tabs->addTab(general, QString());
    m_controls = new ControlsPage(game, nullptr);
    m_tabs->addTab(m_controls, QString());
    auto *controller = new QWidget;
    controller->setObjectName(QStringLiteral("pageController"));
    m_tabs->addTab(controller, QString());

    m_scaleCaption = addCaption(general, QStringLiteral("lblScale"), 240);
    m_scale = addChoice<QComboBox>(general, QStringLiteral("cboScale"), 240);
    m_scale->addItems(scaleNames());

    m_volumeCaption = addCaption(general, QStringLiteral("lblVolume"), 720);
    m_volume = addChoice<QSlider>(general, QStringLiteral("sldVolume"), 720, VolumeWidth);
    m_volume->setOrientation(Qt::Horizontal);
    m_volume->setRange(0, 100);
    m_volume->setPageStep(10);
    m_volumeText = new QLabel(general);
    m_volumeText->setObjectName(QStringLiteral("lblVolumeValue"));
    m_volumeText->setFont(gothicFont(9, false));
    m_volumeText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value label fills what the slider leaves of the choice column: 3480 − 2880 = 600 twips,
    // right-aligned.
    placeTwips(m_volumeText, ChoiceLeft + VolumeWidth, 720, ChoiceWidth - VolumeWidth, RowHeight);
    // No caption: the mute box sits under the volume slider, within the volume caption's group.
    m_mute = addChoice<QCheckBox>(general, QStringLiteral("chkMute"), 1140);

    m_riseAssistCaption = addCaption(general, QStringLiteral("lblRiseAssist"), 1680);
    m_riseAssist = addChoice<QCheckBox>(general, QStringLiteral("chkRiseAssist"), 1680);

    m_guardCueCaption = addCaption(general, QStringLiteral("lblGuardCue"), 2160);
    m_guardCue = addChoice<QComboBox>(general, QStringLiteral("cboGuardCue"), 2160);
    // Two blank items whose texts retranslate sets; index 0 means Colour and 1 means Outline in
    // both showOptions and choose.
    m_guardCue->addItems({QString(), QString()});

    m_languageCaption = addCaption(general, QStringLiteral("lblLanguage"), 2640);
    m_language = addChoice<QComboBox>(general, QStringLiteral("cboLanguage"), 2640);
    m_language->addItems(languageNames());

    m_fightStatsCaption = addCaption(general, QStringLiteral("lblFightStats"), 3120);
    m_fightStats = addChoice<QCheckBox>(general, QStringLiteral("chkFightStats"), 3120);

    m_defaults = addButton(general, QStringLiteral("cmdDefault"), {240, 3600, 1500, 405});

    m_controllerCaption = addCaption(controller, QStringLiteral("lblController"), 240);
    m_rumble = addChoice<QCheckBox>(controller, QStringLiteral("chkRumble"), 240);
    m_padConfirmCaption = addCaption(controller, QStringLiteral("lblPadConfirm"), 720);
    m_padConfirm = addChoice<QComboBox>(controller, QStringLiteral("cboPadConfirm"), 720);
    // Index 0 confirms with A and 1 confirms with B, matching showOptions and choose.
    m_padConfirm->addItems({QString(), QString()});

    m_close = addButton(this, QStringLiteral("cmdClose"), ClosePlace);
    // As the default button, it closes the dialog on Enter when no control takes the key.
    m_close->setDefault(true);

    retranslate();
    // The connections come only after every item and value is set, so building the dialog never
    // runs choose.
    connect(m_scale, &QComboBox::currentIndexChanged, this, &SettingsDialog::choose);
    connect(m_volume, &QSlider::valueChanged, this, &SettingsDialog::choose);
    connect(m_mute, &QCheckBox::toggled, this, &SettingsDialog::choose);
    connect(m_riseAssist, &QCheckBox::toggled, this, &SettingsDialog::choose);
    connect(m_guardCue, &QComboBox::currentIndexChanged, this, &SettingsDialog::choose);
    connect(m_language, &QComboBox::currentIndexChanged, this, &SettingsDialog::choose);
    connect(m_fightStats, &QCheckBox::toggled, this, &SettingsDialog::choose);
    connect(m_rumble, &QCheckBox::toggled, this, &SettingsDialog::choose);
    connect(m_padConfirm, &QComboBox::currentIndexChanged, this, &SettingsDialog::choose);
    connect(m_defaults, &QPushButton::clicked, this, &SettingsDialog::restoreDefaults);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // A `setting` line of a script changes the options while the dialog may be open.
    connect(&m_game, &Game::optionsChanged, this, &SettingsDialog::showOptions);
}

void SettingsDialog::retranslate()
{
    setWindowTitle(tr("設定"));
    m_scaleCaption->setText(tr("画面の大きさ"));
    m_volumeCaption->setText(tr("音量"));
    m_mute->setText(tr("音を消す"));
    m_riseAssistCaption->setText(tr("起き上がり"));
    m_riseAssist->setText(tr("立て！は押し続けるだけでよい"));
    m_guardCueCaption->setText(tr("ガードの表示"));
    m_guardCue->setItemText(0, tr("色"));
    m_guardCue->setItemText(1, tr("色と太い輪郭"));
    m_languageCaption->setText(tr("言語 (Language)"));
    const QStringList languages = languageNames();
    // Texts are set item by item so the list keeps its items and its current index.
    for (int i = 0; i < int(languages.size()); ++i)
        m_language->setItemText(i, languages[i]);
    m_fightStatsCaption->setText(tr("試合データ"));
    m_fightStats->setText(tr("試合のあとに毎回表示する"));
    m_defaults->setText(tr("既定に戻す"));
    m_close->setText(tr("閉じる"));
    m_tabs->setTabText(0, tr("全般"));
    m_tabs->setTabText(1, tr("操作"));
    m_tabs->setTabText(2, tr("コントローラー"));
    m_controllerCaption->setText(tr("振動"));
    m_rumble->setText(tr("打たれると振動する"));
    m_padConfirmCaption->setText(tr("決定ボタン"));
    m_padConfirm->setItemText(0, tr("A で決定、B でキャンセル"));
    m_padConfirm->setItemText(1, tr("B で決定、A でキャンセル"));
    // The scale list's texts are translated here too, because showOptions rebuilds them from
    // scaleNames().
    showOptions();
}

void SettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

ControlsPage &SettingsDialog::controlsPage()
{
    return *m_controls;
}

void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    // A plain Esc goes through the close button, taking the same path as a click, instead of
    // QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_close->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

SettingsDialog::~SettingsDialog()
{
    // Releases the clock if the dialog is destroyed without a hide having already done it.
    holdClock(false);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    holdClock(true);
    QDialog::showEvent(event);
}

void SettingsDialog::hideEvent(QHideEvent *event)
{
    holdClock(false);
    QDialog::hideEvent(event);
}

void SettingsDialog::holdClock(bool hold)
{
    // m_clockHeld pairs each pause with exactly one resume, so a repeated show, or a hide followed
    // by destruction, changes nothing.
    if (hold == m_clockHeld)
        return;
    m_clockHeld = hold;
    if (hold)
        m_game.scheduler().pause();
    else
        m_game.scheduler().resume();
}

void SettingsDialog::showOptions()
{
    const GameOptions &options = m_game.options();
    // Signals are blocked so that setting the controls here does not run choose and write the
    // options straight back.
    const QSignalBlocker blockScale(m_scale);
    const QSignalBlocker blockVolume(m_volume);
    const QSignalBlocker blockMute(m_mute);
    const QSignalBlocker blockRise(m_riseAssist);
    const QSignalBlocker blockGuard(m_guardCue);
    const QSignalBlocker blockLanguage(m_language);
    const QSignalBlocker blockStats(m_fightStats);
    const QSignalBlocker blockRumble(m_rumble);
    const QSignalBlocker blockPadConfirm(m_padConfirm);
    // A scale at which some window would not fit the screen cannot be chosen, and says so.
    const QStringList names = scaleNames();
    // A QComboBox's default model is a QStandardItemModel, whose items can be disabled one by one.
    auto *scales = qobject_cast<QStandardItemModel *>(m_scale->model());
    for (int i = 0; i < int(std::size(Scales)); ++i) {
        const bool fits = m_game.scaleFits(Scales[i]);
        m_scale->setItemText(i, fits ? names[i] : tr("%1 (画面に収まりません)").arg(names[i]));
        scales->item(i)->setEnabled(fits);
        // The current index moves only when the option's scale is in the list. A chosen scale that
        // no longer fits is still shown as current, only greyed out.
        if (Scales[i] == options.scale)
            m_scale->setCurrentIndex(i);
    }
    m_volume->setValue(options.volume);
    // The value label is set by hand because the slider's signal is blocked here.
    m_volumeText->setText(QString::number(options.volume));
    m_mute->setChecked(options.mute);
    m_riseAssist->setChecked(options.riseAssist == GameOptions::RiseAssist::Hold);
    m_guardCue->setCurrentIndex(options.guardCue == GameOptions::GuardCue::Outline ? 1 : 0);
    // The option language's position in Languages becomes the list index.
    m_language->setCurrentIndex(
        int(std::find(std::begin(Languages), std::end(Languages), options.language) - std::begin(Languages)));
    m_fightStats->setChecked(options.fightStats);
    m_rumble->setChecked(options.rumble);
    m_padConfirm->setCurrentIndex(options.padConfirm == GameOptions::PadConfirm::B ? 1 : 0);
}

void SettingsDialog::choose()
{
    GameOptions options = m_game.options();
    // max guards against -1, which a combo reports when it has no current item.
    options.scale = Scales[std::max(0, m_scale->currentIndex())];
    options.volume = m_volume->value();
    options.mute = m_mute->isChecked();
    options.riseAssist = m_riseAssist->isChecked() ? GameOptions::RiseAssist::Hold : GameOptions::RiseAssist::Off;
    options.guardCue = m_guardCue->currentIndex() == 1 ? GameOptions::GuardCue::Outline : GameOptions::GuardCue::Colour;
    options.language = Languages[std::max(0, m_language->currentIndex())];
    options.fightStats = m_fightStats->isChecked();
    options.rumble = m_rumble->isChecked();
    options.padConfirm = m_padConfirm->currentIndex() == 1 ? GameOptions::PadConfirm::B : GameOptions::PadConfirm::A;
    // The label follows the slider on every move, since valueChanged runs this method.
    m_volumeText->setText(QString::number(options.volume));
    // The copy starts from the game's options, so the bindings and anything without a control here
    // pass through unchanged.
    m_game.setOptions(options);
}

void SettingsDialog::restoreDefaults()
{
    // The Controls page has its own 既定に戻す: this one leaves the bindings as they are.
    GameOptions options;
    // Everything else takes the default GameOptions values.
    options.bindings = m_game.options().bindings;
    m_game.setOptions(options);
    showOptions();
}

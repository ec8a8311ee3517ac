#pragma once

#include <QDialog>

class ControlsPage;
class Game;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

// "設定": the player's options on the page 全般, the keys and buttons on the page 操作, and the
// controller's own options on the page コントローラー. Each choice takes effect at once and is kept
// for the next start; 全般's 既定に戻す brings every option but the bindings back to the game's own
// behaviour, 操作's the bindings. Modal for the whole game without a nested event loop; the game
// clock stands still while it is open.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    SettingsDialog(Game &game, QWidget &owner);
    ~SettingsDialog() override;

    // The page 操作: where the controller port hands a button pressed while a binding waits for one.
    ControlsPage &controlsPage();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Esc stands for 閉じる and goes through its click.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Sets every text in the language in force.
    void retranslate();
    // Shows the options in force, without taking them for the player's choice.
    void showOptions();
    // Puts the choices the controls show in force.
    void choose();
    void restoreDefaults();
    void holdClock(bool hold);

    Game &m_game;
    QTabWidget *m_tabs = nullptr;
    ControlsPage *m_controls = nullptr;
    QComboBox *m_scale = nullptr;
    QSlider *m_volume = nullptr;
    QLabel *m_volumeText = nullptr;
    QCheckBox *m_mute = nullptr;
    QCheckBox *m_riseAssist = nullptr;
    QComboBox *m_guardCue = nullptr;
    QComboBox *m_language = nullptr;
    QCheckBox *m_fightStats = nullptr;
    QLabel *m_fightStatsCaption = nullptr;
    QLabel *m_scaleCaption = nullptr;
    QLabel *m_volumeCaption = nullptr;
    QLabel *m_riseAssistCaption = nullptr;
    QLabel *m_guardCueCaption = nullptr;
    QLabel *m_languageCaption = nullptr;
    QPushButton *m_defaults = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_controllerCaption = nullptr;
    QCheckBox *m_rumble = nullptr;
    QLabel *m_padConfirmCaption = nullptr;
    QComboBox *m_padConfirm = nullptr;
    bool m_clockHeld = false;
};

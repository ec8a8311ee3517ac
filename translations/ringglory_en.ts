<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>自動 (デスクトップに合わせる)</source>
        <translation>Auto (follow the desktop)</translation>
    </message>
    <message>
        <source>自動 (Auto)</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>画面の大きさ</source>
        <translation>Window Size</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>音を消す</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>起き上がり</source>
        <translation>Getting up</translation>
    </message>
    <message>
        <source>立て！は押し続けるだけでよい</source>
        <translation>Just hold Get up!</translation>
    </message>
    <message>
        <source>ガードの表示</source>
        <translation>Guard cue</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>色と太い輪郭</source>
        <translation>Colour and thick outline</translation>
    </message>
    <message>
        <source>言語 (Language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (画面に収まりません)</source>
        <translation>%1 (too large)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Help</name>
    <message>
        <source>ヘルプファイル「help/%1」が見つかりません。</source>
        <translation>The help file &quot;help/%1&quot; cannot be found.</translation>
    </message>
    <message>
        <source>次のフォルダを開けませんでした。<byte value="xd"/>
%1<byte value="xd"/>
ファイルマネージャーなどで、この場所を開いて下さい。</source>
        <translation>This folder could not be opened:<byte value="xd"/>
%1<byte value="xd"/>
Open it in a file manager or the like.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ring Glory ヘルプ</source>
        <translation>Ring Glory Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>キーワード</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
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

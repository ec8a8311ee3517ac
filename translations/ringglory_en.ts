<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Ending</name>
    <message>
        <source>祝！世界チャンピョン</source>
        <translation>World Champion!</translation>
    </message>
    <message>
        <source>会長</source>
        <translation>Boss</translation>
    </message>
    <message>
        <source>今までよく頑張ってきてくれた。お前こそワシの自慢の・・・最高のボクサーじゃ！！！！！ついにワシらの長年の夢が実現したんじゃ。ワシは・・・ワシは・・・（;´Д｀）</source>
        <translation>You&apos;ve worked so hard all this time. You&apos;re my pride... the finest boxer there is!!!!! At last our long dream has come true. I&apos;m... I&apos;m... (;´Д`)</translation>
    </message>
    <message>
        <source>ミゲル・サラサール</source>
        <translation>Miguel Salazar</translation>
    </message>
    <message>
        <source>チャンピョンおめでとう。君こそ僕が出会った中で一番のボクサーだったよ。またリングの上で会おう！</source>
        <translation>Congratulations, Champion. You were the best boxer I ever met. See you in the ring again!</translation>
    </message>
    <message>
        <source>全戦績</source>
        <translation>Fight Record</translation>
    </message>
    <message>
        <source>最終ステータス</source>
        <translation>Final Status</translation>
    </message>
    <message>
        <source>成長記録</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Kanade「クリアーおめでとうございます。<byte value="xd"/>
最後までプレイして頂きありがとうございました。<byte value="xd"/>
また次回作でお会いできることを願っています。」</source>
        <translation>Kanade: &quot;Congratulations on clearing the game!<byte value="xd"/>
Thank you for playing to the very end.<byte value="xd"/>
I hope to see you again in my next game.&quot;</translation>
    </message>
</context>
<context>
    <name>Growth</name>
    <message>
        <source>成長記録</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as Picture</translation>
    </message>
    <message>
        <source>このセーブデータには%1日目より前の記録がないため、%1日目からの記録です。</source>
        <translation>This save holds no record before day %1, so the record starts on day %1.</translation>
    </message>
    <message>
        <source>%1_成長記録.png</source>
        <translation>%1_growth.png</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>「%1」に画像を保存できませんでした。</source>
        <translation>Could not save the picture to &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GrowthChart</name>
    <message>
        <source>パンチ力</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>瞬発力</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>根性</source>
        <translation>Guts</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>最大体力</source>
        <translation>Max Strength</translation>
    </message>
    <message>
        <source>%1&#x3000;%2日目〜%3日目</source>
        <translation>%1, Day %2 to Day %3</translation>
    </message>
    <message>
        <source>まだ記録がありません</source>
        <translation>No records yet</translation>
    </message>
    <message>
        <source>パンチ力・瞬発力・根性</source>
        <translation>Power, Speed, Guts</translation>
    </message>
    <message>
        <source>日目</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>%1日目&#x3000;%2&#x3000;%3</source>
        <translation>Day %1: %2, %3</translation>
    </message>
</context>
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
    <name>NewCareer</name>
    <message>
        <source>新規ボクサー作成</source>
        <translation>New Boxer</translation>
    </message>
    <message>
        <source>きちんと入力して下さい。</source>
        <translation>Please enter it properly.</translation>
    </message>
    <message>
        <source>名前を入力して下さい(五文字以内)</source>
        <translation>Enter your boxer&apos;s name (up to 5 letters)</translation>
    </message>
    <message>
        <source>ボクサー名</source>
        <translation>Boxer</translation>
    </message>
    <message>
        <source>出身地を入力して下さい(五文字以内)</source>
        <translation>Enter your hometown (up to 5 letters)</translation>
    </message>
    <message>
        <source>静岡県</source>
        <translation>Tokyo</translation>
    </message>
    <message>
        <source>%1さん。Ring Gloryの世界へようこそ！<byte value="xd"/>
世界チャンピォン目指して頑張りましょう！</source>
        <translation>Welcome to the world of Ring Glory, %1!<byte value="xd"/>
Go all the way to the world title!</translation>
    </message>
    <message>
        <source>会長「おう！新入りか！！いっぱいしごいてやるから覚悟しろよっ！</source>
        <translation>Chairman: &quot;So you&apos;re the new kid!! I&apos;m going to work you hard, so brace yourself!&quot;</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SaveLoadDialog</name>
    <message>
        <source>「%1」を開けませんでした。</source>
        <translation>Could not open &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>フロッピーディスクをセットして下さい。</source>
        <translation>Please insert a disk.</translation>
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
        <translation>Reset All</translation>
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
<context>
    <name>WindowedReplay</name>
    <message>
        <source>リプレイはここまでです。</source>
        <translation>The replay ends here.</translation>
    </message>
    <message>
        <source>この記録には試合がありません。</source>
        <translation>This record holds no bout.</translation>
    </message>
    <message>
        <source>この記録の試合は%1試合目までです。</source>
        <translation>This record&apos;s bouts end with bout %1.</translation>
    </message>
    <message>
        <source>記録のとおりに再現できなかった操作があります。</source>
        <translation>Some inputs could not be replayed as recorded.</translation>
    </message>
    <message>
        <source>記録のゲームはここで終わっています。</source>
        <translation>The recorded game ends here.</translation>
    </message>
    <message>
        <source>ここからはあなたの操作でゲームが続きます。</source>
        <translation>From here on, the game is in your hands.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報 RingGlory</source>
        <translation>About RingGlory</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation>&amp;System Info</translation>
    </message>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System information is not available at present</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>設定(&amp;T)...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ﾄﾋﾟｯｸの検索(&amp;S)...</source>
        <translation>&amp;Search Topics...</translation>
    </message>
    <message>
        <source>プレイ記録のフォルダを開く(&amp;R)</source>
        <translation>Open the Session &amp;Records Folder</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>Exit Game</translation>
    </message>
    <message>
        <source>お疲れさまでした。</source>
        <translation>Thanks for playing.</translation>
    </message>
</context>
<context>
    <name>loadFile</name>
    <message>
        <source>データのロード</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>ボクサーデータのロード</source>
        <translation>Load Boxer Data</translation>
    </message>
    <message>
        <source>保存した場所を選び、ロードするファイルを選択して「ボクサーデータを開く」ボタンを押して下さい。</source>
        <translation>Choose where you saved, select the file to load and press &quot;Open Boxer Data&quot;.</translation>
    </message>
    <message>
        <source>ボクサーデータを開く</source>
        <translation>Open Boxer Data</translation>
    </message>
    <message>
        <source>ファイルが選択されていません。<byte value="xd"/>
ロードするファイルを選択して下さい。</source>
        <translation>No file is selected.<byte value="xd"/>
Select the file to load.</translation>
    </message>
    <message>
        <source>このセーブデータは「Ring Glory」のセーブデータではありません。<byte value="xd"/>
「Ring Glory」で作成したセーブデータをご使用下さい。</source>
        <translation>This is not a Ring Glory save.<byte value="xd"/>
Please use a save made with Ring Glory.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>プレイ記録</source>
        <translation>Session Record</translation>
    </message>
    <message>
        <source>このプレイの記録に問題があります。
%1</source>
        <translation>There is a problem with this session&apos;s record.
%1</translation>
    </message>
</context>
<context>
    <name>saveFile</name>
    <message>
        <source>セーブファイル名(*.sav)</source>
        <translation>Save name (*.sav)</translation>
    </message>
    <message>
        <source>データのセーブ</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>ボクサーデータのセーブ</source>
        <translation>Save Boxer Data</translation>
    </message>
    <message>
        <source>保存場所を選び、&#x3000;&#x3000;セーブするファイル名を入力して「保存」&#x3000;ボタンを押して下さい。</source>
        <translation>Choose where to save, type a file name and press &quot;Save&quot;.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>セーブできませんでした。<byte value="xd"/>
ボクサー名などに、セーブできない文字が使われています。</source>
        <translation>Could not save.<byte value="xd"/>
The boxer&apos;s name or another text holds a character that cannot be saved.</translation>
    </message>
    <message>
        <source>「%1」にセーブできませんでした。<byte value="xd"/>
保存場所を確かめて下さい。</source>
        <translation>Could not save to &quot;%1&quot;.<byte value="xd"/>
Check the place you save to.</translation>
    </message>
    <message>
        <source>セーブはできましたが、読み込めない成長記録「%1」の名前を変えられないため、新しい成長記録は書き込みませんでした。</source>
        <translation>The game was saved, but the unreadable growth history &quot;%1&quot; could not be renamed, so no new growth history was written.</translation>
    </message>
    <message>
        <source>セーブはできましたが、成長記録「%1」を書き込めませんでした。<byte value="xd"/>
保存場所の空きを確かめて下さい。</source>
        <translation>The game was saved, but its growth history &quot;%1&quot; could not be written.<byte value="xd"/>
Check the free space where you save.</translation>
    </message>
    <message>
        <source>セーブはできましたが、成長記録「%1」は記録できる大きさや値を超えたため、書き込めませんでした。</source>
        <translation>The game was saved, but its growth history &quot;%1&quot; was not written: it is larger, or holds larger values, than a history can.</translation>
    </message>
    <message>
        <source>「%1」はこのセーブデータの成長記録として読み込めなかったため、消さずに「%2」として残しました。</source>
        <translation>&quot;%1&quot; could not be read as this save&apos;s growth history, so it was kept as &quot;%2&quot; instead of being deleted.</translation>
    </message>
    <message>
        <source>このファイル名ではセーブできません。<byte value="xd"/>
別のファイル名を入力して下さい。</source>
        <translation>Cannot save under this file name.<byte value="xd"/>
Please enter another one.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoxerCard</name>
    <message>
        <source>%1勝%2敗%3分</source>
        <translation>%1W %2L %3D</translation>
    </message>
</context>
<context>
    <name>BoxerCardForm</name>
    <message>
        <source>出身地：</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>体力：</source>
        <translation>Str:</translation>
    </message>
    <message>
        <source>パンチ力：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>瞬発力：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>根性：</source>
        <translation>Guts:</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>次の対戦相手</source>
        <translation>Next Opponent</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>試合・スパーリング</source>
        <translation>Bout / Sparring</translation>
    </message>
    <message>
        <source>サンドバッグ</source>
        <translation>Sandbag</translation>
    </message>
    <message>
        <source>パンチングボール</source>
        <translation>Punching Ball</translation>
    </message>
    <message>
        <source>場面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>動作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>コントローラー</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>割り当てる</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>「%1」に割り当てるキーかボタンを押してください (Esc でやめる)</source>
        <translation>Press a key or button for &quot;%1&quot; (Esc to stop)</translation>
    </message>
    <message>
        <source>%1 は割り当てられません</source>
        <translation>%1 cannot be bound</translation>
    </message>
</context>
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
    <name>FightRecord</name>
    <message>
        <source>対戦No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>ボクサー名</source>
        <translation>Boxer</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>%1RKO勝ち</source>
        <translation>KO win, R%1</translation>
    </message>
    <message>
        <source>判定勝ち</source>
        <translation>Points win</translation>
    </message>
    <message>
        <source>%1RKO負け</source>
        <translation>KO loss, R%1</translation>
    </message>
    <message>
        <source>判定負け</source>
        <translation>Points loss</translation>
    </message>
    <message>
        <source>ドロー</source>
        <translation>Draw</translation>
    </message>
</context>
<context>
    <name>FightStats</name>
    <message>
        <source>ラウンド</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>パンチ</source>
        <translation>Shots</translation>
    </message>
    <message>
        <source>強打</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>命中</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>ガード
された</source>
        <translation>His
blocks</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>与えた
ダメージ</source>
        <translation>Dmg
dealt</translation>
    </message>
    <message>
        <source>相手の
パンチ</source>
        <translation>His
shots</translation>
    </message>
    <message>
        <source>うち
ガード</source>
        <translation>Your
blocks</translation>
    </message>
    <message>
        <source>受けた
ダメージ</source>
        <translation>Dmg
taken</translation>
    </message>
    <message>
        <source>奪った
ダウン</source>
        <translation>Downs
scored</translation>
    </message>
    <message>
        <source>奪われた
ダウン</source>
        <translation>Downs
taken</translation>
    </message>
    <message>
        <source>自分の
体力</source>
        <translation>Your
Str.</translation>
    </message>
    <message>
        <source>相手の
体力</source>
        <translation>His
Str.</translation>
    </message>
    <message>
        <source>試合データ</source>
        <translation>Fight Stats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>もう一度見る</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>%1R %2 KO負け</source>
        <translation>KO loss, R%1 %2</translation>
    </message>
    <message>
        <source>%1R %2 KO勝ち</source>
        <translation>KO win, R%1 %2</translation>
    </message>
    <message>
        <source>%1R %2 TKO負け</source>
        <translation>TKO loss, R%1 %2</translation>
    </message>
    <message>
        <source>%1R %2 TKO勝ち</source>
        <translation>TKO win, R%1 %2</translation>
    </message>
    <message>
        <source>%1R 判定勝ち</source>
        <translation>Points win after %1 rounds</translation>
    </message>
    <message>
        <source>%1R 判定負け</source>
        <translation>Points loss after %1 rounds</translation>
    </message>
    <message>
        <source>%1R 判定ドロー</source>
        <translation>Draw after %1 rounds</translation>
    </message>
    <message>
        <source>%1R 終了</source>
        <translation>Ended after %1 rounds</translation>
    </message>
    <message>
        <source>%1R %2 力つきた</source>
        <translation>Collapsed, R%1 %2</translation>
    </message>
    <message>
        <source>まだ試合をしていません。</source>
        <translation>No bouts fought yet.</translation>
    </message>
    <message>
        <source>このセーブデータには試合データのファイルがないため、ロードより前の試合のデータはありません。</source>
        <translation>This save has no fight stats file, so there are no stats for bouts before the load.</translation>
    </message>
    <message>
        <source>試合データのファイルが壊れていて読めないため、ロードより前の試合のデータはありません。</source>
        <translation>The fight stats file is damaged, so there are no stats for bouts before the load.</translation>
    </message>
    <message>
        <source>試合データのファイルがこのセーブデータのものではないため、ロードより前の試合のデータはありません。</source>
        <translation>The fight stats file belongs to another save, so there are no stats for bouts before the load.</translation>
    </message>
    <message>
        <source>この試合のデータはありません。</source>
        <translation>There are no stats for this bout.</translation>
    </message>
    <message>
        <source>スパーリング（%1日目）</source>
        <translation>Sparring (Day %1)</translation>
    </message>
    <message>
        <source>第%1戦&#x3000;対 %2（%3日目）</source>
        <translation>Bout %1 vs %2 (Day %3)</translation>
    </message>
    <message>
        <source>判定はダウンの数だけで決まります。パンチの数や体力は判定に関係しません。</source>
        <translation>Decisions go by knockdowns alone; punches and Strength do not count.</translation>
    </message>
    <message>
        <source>%1R</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>FilmLookup</name>
    <message>
        <source>その試合は戦績にありません。</source>
        <translation>That bout is not in the fight record.</translation>
    </message>
    <message>
        <source>この試合の記録映像はありません。</source>
        <translation>There is no film of this bout.</translation>
    </message>
    <message>
        <source>この試合の記録映像は大きすぎるため再生できません。</source>
        <translation>The film of this bout is too large to play.</translation>
    </message>
    <message>
        <source>この試合の記録映像は壊れているため再生できません。</source>
        <translation>The film of this bout is damaged and cannot be played.</translation>
    </message>
    <message>
        <source>この記録映像は別の試合のものなので再生できません。</source>
        <translation>This film belongs to another bout and cannot be played.</translation>
    </message>
    <message>
        <source>この記録映像は別のバージョンのゲームで作られたため再生できません。</source>
        <translation>This film was made by another version of the game and cannot be played.</translation>
    </message>
</context>
<context>
    <name>FilmPlayer</name>
    <message>
        <source>記録映像の内容が壊れています。</source>
        <translation>The film is damaged.</translation>
    </message>
    <message>
        <source>記録映像の%1行目を再生できません。</source>
        <translation>Line %1 of the film cannot be played.</translation>
    </message>
</context>
<context>
    <name>FilmViewer</name>
    <message>
        <source>試合の記録映像</source>
        <translation>Bout Film</translation>
    </message>
    <message>
        <source>第%1試合&#x3000;%2戦&#x3000;ダウンシーン</source>
        <translation>Bout %1 vs %2: Knockdowns</translation>
    </message>
    <message>
        <source>第%1試合&#x3000;%2戦</source>
        <translation>Bout %1 vs %2</translation>
    </message>
    <message>
        <source>速さ(&amp;S)：</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>閉じる (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>この記録映像は別のバージョン（%1）のゲームで作られたため、試合と違う展開になることがあります。</source>
        <translation>This film was made by another version of the game (%1), so it may not play out as the bout did.</translation>
    </message>
    <message>
        <source>この試合にはダウンシーンがありません。</source>
        <translation>There were no knockdowns in this bout.</translation>
    </message>
    <message>
        <source>再生が終わりました。</source>
        <translation>The film has ended.</translation>
    </message>
    <message>
        <source>ダウンシーン %1／%2</source>
        <translation>Knockdown %1 of %2</translation>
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
    <message>
        <source>%1日目&#x3000;%2&#x3000;%3&#x3000;命中率%4%</source>
        <translation>Day %1: %2, %3, %4% landed</translation>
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
    <name>InputActions</name>
    <message>
        <source>左ストレート</source>
        <translation>Left Straight</translation>
    </message>
    <message>
        <source>左ボディー</source>
        <translation>Left Body</translation>
    </message>
    <message>
        <source>右ストレート</source>
        <translation>Right Straight</translation>
    </message>
    <message>
        <source>右ボディー</source>
        <translation>Right Body</translation>
    </message>
    <message>
        <source>ガード</source>
        <translation>Guard</translation>
    </message>
    <message>
        <source>立て！／休め！</source>
        <translation>Get up! / Rest!</translation>
    </message>
    <message>
        <source>左フック</source>
        <translation>Left Hook</translation>
    </message>
    <message>
        <source>ジャブ</source>
        <translation>Jab</translation>
    </message>
    <message>
        <source>右フック</source>
        <translation>Right Hook</translation>
    </message>
    <message>
        <source>パンチ</source>
        <translation>Punch</translation>
    </message>
</context>
<context>
    <name>InputText</name>
    <message>
        <source>キー %1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <source>キー %1、コントローラー %2</source>
        <translation>key %1, pad %2</translation>
    </message>
</context>
<context>
    <name>MainCommand</name>
    <message>
        <source>体力：</source>
        <translation>Str:</translation>
    </message>
    <message>
        <source>パンチ力：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>瞬発力：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>根性：</source>
        <translation>Guts:</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>システム</source>
        <translation>System</translation>
    </message>
    <message>
        <source>サンドバック</source>
        <translation>Sandbag</translation>
    </message>
    <message>
        <source>パンチングボール</source>
        <translation>Punching Ball</translation>
    </message>
    <message>
        <source>スパーリング</source>
        <translation>Sparring</translation>
    </message>
    <message>
        <source>休息</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>次の対戦相手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>自分のステータス</source>
        <translation>My Status</translation>
    </message>
    <message>
        <source>戦績</source>
        <translation>Bouts</translation>
    </message>
    <message>
        <source>成長記録</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>新規セーブ</source>
        <translation>Save New</translation>
    </message>
    <message>
        <source>上書きセーブ</source>
        <translation>Save Over</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀを開く(&amp;O)</source>
        <translation>&amp;Open Data</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save Over</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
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
        <source>戦績：%1勝%2敗%3分</source>
        <translation>Record: %1W %2L %3D</translation>
    </message>
    <message>
        <source>%1日目</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>次の試合まであと：%1日</source>
        <translation>Days to bout: %1</translation>
    </message>
    <message>
        <source>ゆっくり休憩して体を休めた。<byte value="xd"/>
(%1ポイント体力が回復した。)</source>
        <translation>You took it easy and rested.<byte value="xd"/>
(%1 points of Strength came back.)</translation>
    </message>
    <message>
        <source>会長「さあ、試合の日だ！ベストを尽くせよ！」</source>
        <translation>Chairman: &quot;It&apos;s fight day! Give it your best!&quot;</translation>
    </message>
    <message>
        <source>会長「次の試合相手は%1。試合はあと%2日後だ！」</source>
        <translation>Chairman: &quot;Your next opponent is %1. The bout is in %2 days!&quot;</translation>
    </message>
    <message>
        <source>ファイルが選択されていません。<byte value="xd"/>
先に新規セーブをしてください。</source>
        <translation>No file is chosen.<byte value="xd"/>
Use Save New first.</translation>
    </message>
    <message>
        <source>「%1」に上書きセーブしました。</source>
        <translation>Saved over &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>お疲れさまでした。</source>
        <translation>Thanks for playing.</translation>
    </message>
    <message>
        <source>前の試合</source>
        <translation>Stats</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>サンドバックの練習結果</source>
        <translation>Sandbag results</translation>
    </message>
    <message>
        <source>パンチングボールの練習結果</source>
        <translation>Punching Ball results</translation>
    </message>
    <message>
        <source>ヒット：</source>
        <translation>Hits:</translation>
    </message>
    <message>
        <source>ミス：</source>
        <translation>Miss:</translation>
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
    <name>NextEnemyData</name>
    <message>
        <source>会長からの情報</source>
        <translation>From the Chairman</translation>
    </message>
</context>
<context>
    <name>PunchingBall</name>
    <message>
        <source>瞬発力が%1上がった</source>
        <translation>Speed went up by %1</translation>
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
    <name>Roster</name>
    <message>
        <source>ノーランカー</source>
        <translation>Unranked</translation>
    </message>
    <message>
        <source>タイガー銀川</source>
        <translation>Tiger Ginkawa</translation>
    </message>
    <message>
        <source>石川県</source>
        <translation>Ishikawa</translation>
    </message>
    <message>
        <source>駆け出しのボクサー。これといって特徴はなく、負けも続いているので引退も考えている。</source>
        <translation>A boxer just starting out. Nothing stands out about him, and after loss upon loss he is thinking of retiring.</translation>
    </message>
    <message>
        <source>日本ランキング１０位</source>
        <translation>Japan No. 10</translation>
    </message>
    <message>
        <source>森下圭吾</source>
        <translation>Keigo Morishita</translation>
    </message>
    <message>
        <source>静岡県</source>
        <translation>Shizuoka</translation>
    </message>
    <message>
        <source>自分よりも強い相手が苦手で、弱い相手に強いのでランキングを上がれないでいる。</source>
        <translation>Strong against weaker men but poor against stronger ones, so he cannot climb the rankings.</translation>
    </message>
    <message>
        <source>日本ランキング６位</source>
        <translation>Japan No. 6</translation>
    </message>
    <message>
        <source>加藤翔</source>
        <translation>Sho Kato</translation>
    </message>
    <message>
        <source>福岡県</source>
        <translation>Fukuoka</translation>
    </message>
    <message>
        <source>勝負所で力を発揮できず、スランプ気味に陥っている。</source>
        <translation>He cannot deliver when it counts and has fallen into something of a slump.</translation>
    </message>
    <message>
        <source>日本ランキング４位</source>
        <translation>Japan No. 4</translation>
    </message>
    <message>
        <source>高城正晴</source>
        <translation>Masaharu Takagi</translation>
    </message>
    <message>
        <source>鹿児島県</source>
        <translation>Kagoshima</translation>
    </message>
    <message>
        <source>もう一度日本チャンピョンに返り咲こうと躍起になっている。</source>
        <translation>He is desperate to become Japan Champion once again.</translation>
    </message>
    <message>
        <source>日本ランキング１位</source>
        <translation>Japan No. 1</translation>
    </message>
    <message>
        <source>岩田浩二</source>
        <translation>Koji Iwata</translation>
    </message>
    <message>
        <source>愛知県</source>
        <translation>Aichi</translation>
    </message>
    <message>
        <source>運を味方に付けてチャンピョンになれた新米チャンピョン。防衛回数は１回</source>
        <translation>A new champion who won the title with luck on his side. One defence so far.</translation>
    </message>
    <message>
        <source>日本チャンピョン</source>
        <translation>Japan Champion</translation>
    </message>
    <message>
        <source>朴東昇</source>
        <translation>Park Dong-seung</translation>
    </message>
    <message>
        <source>ソウル</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>韓国の星といわれたベテランボクサー。力がないぶんテクニックで相手を圧倒する。</source>
        <translation>A veteran once called the star of Korea. What he lacks in power he makes up for with technique.</translation>
    </message>
    <message>
        <source>ＯＰＢＦ９位</source>
        <translation>OPBF No. 9</translation>
    </message>
    <message>
        <source>野尻英明</source>
        <translation>Hideaki Nojiri</translation>
    </message>
    <message>
        <source>島根県</source>
        <translation>Shimane</translation>
    </message>
    <message>
        <source>元日本チャンピョン。東洋太平洋で花を咲かそうとしているがいまひとつ。</source>
        <translation>A former Japan Champion. He wants to make his name in the OPBF but has not quite managed it.</translation>
    </message>
    <message>
        <source>ＯＰＢＦ５位</source>
        <translation>OPBF No. 5</translation>
    </message>
    <message>
        <source>プラサート・ウォン</source>
        <translation>Prasert Wong</translation>
    </message>
    <message>
        <source>タイ</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>ムエタイから転向してきたボクサー。打たれ強さを武器としている。</source>
        <translation>He came over from Muay Thai. His weapon is that he can take a punch.</translation>
    </message>
    <message>
        <source>ＯＰＢＦ３位</source>
        <translation>OPBF No. 3</translation>
    </message>
    <message>
        <source>趙剛烈</source>
        <translation>Zhao Ganglie</translation>
    </message>
    <message>
        <source>北京</source>
        <translation>Beijing</translation>
    </message>
    <message>
        <source>ＯＰＢＦのタイトルに何回も挑戦しているが、あとちょっとのところでどうしてもなれないでいる。</source>
        <translation>He has challenged for the OPBF title many times, but it always slips away at the very last.</translation>
    </message>
    <message>
        <source>ＯＰＢＦ１位</source>
        <translation>OPBF No. 1</translation>
    </message>
    <message>
        <source>松永俊介</source>
        <translation>Shunsuke Matsunaga</translation>
    </message>
    <message>
        <source>岐阜県</source>
        <translation>Gifu</translation>
    </message>
    <message>
        <source>４年も防衛し続けている長期政権チャンピョン。オールンドなボクサータイプ。</source>
        <translation>A long-reigning champion, unbeaten in defences for four years. An all-round boxer.</translation>
    </message>
    <message>
        <source>ＯＰＢＦチャンピョン</source>
        <translation>OPBF Champion</translation>
    </message>
    <message>
        <source>諸葛文元</source>
        <translation>Zhuge Wenyuan</translation>
    </message>
    <message>
        <source>洛陽</source>
        <translation>Luoyang</translation>
    </message>
    <message>
        <source>中国の英雄といわれた名ボクサー。華麗なステップで相手を翻弄する。</source>
        <translation>A great boxer called the hero of China. His graceful footwork leaves opponents lost.</translation>
    </message>
    <message>
        <source>ＷＢＣ８位</source>
        <translation>WBC No. 8</translation>
    </message>
    <message>
        <source>マイク・ストーン</source>
        <translation>Mike Stone</translation>
    </message>
    <message>
        <source>ワシントンDC</source>
        <translation>Washington</translation>
    </message>
    <message>
        <source>上を目指しているが、世界ランカーの厚い層に阻まれていて思うようにいかないでいる。</source>
        <translation>He aims for the top, but the crowd of world-ranked boxers keeps holding him back.</translation>
    </message>
    <message>
        <source>ＷＢＣ６位</source>
        <translation>WBC No. 6</translation>
    </message>
    <message>
        <source>ダリル・ヘイズ</source>
        <translation>Darryl Hayes</translation>
    </message>
    <message>
        <source>ニューヨーク</source>
        <translation>New York</translation>
    </message>
    <message>
        <source>アメリカの天才ボクサー。ヒットアンドアウェイのアウトボクサー。</source>
        <translation>An American boxing genius. An out-boxer who hits and gets away.</translation>
    </message>
    <message>
        <source>ＷＢＣ４位</source>
        <translation>WBC No. 4</translation>
    </message>
    <message>
        <source>陳志豪</source>
        <translation>Chan Chi-ho</translation>
    </message>
    <message>
        <source>サンフランシスコ</source>
        <translation>San Francisco</translation>
    </message>
    <message>
        <source>連打を武器とするチャイニーズタウン育ちの香港人ボクサー。</source>
        <translation>A Hong Kong boxer raised in Chinatown whose weapon is the combination.</translation>
    </message>
    <message>
        <source>ＷＢＣ３位</source>
        <translation>WBC No. 3</translation>
    </message>
    <message>
        <source>宮坂剣一</source>
        <translation>Kenichi Miyasaka</translation>
    </message>
    <message>
        <source>京都府</source>
        <translation>Kyoto</translation>
    </message>
    <message>
        <source>鋭いストレートは日本刀のようだと記者から騒がれている日本人ボクサー。</source>
        <translation>A Japanese boxer whose sharp straight the press likens to a samurai sword.</translation>
    </message>
    <message>
        <source>ＷＢＣ２位</source>
        <translation>WBC No. 2</translation>
    </message>
    <message>
        <source>ハンス・ベルガー</source>
        <translation>Hans Berger</translation>
    </message>
    <message>
        <source>ドイツ</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>唯一敗北した相手であるサラサールに対抗意識を燃やしているサウスポーボクサー。</source>
        <translation>A southpaw burning to get even with Salazar, the only man who ever beat him.</translation>
    </message>
    <message>
        <source>ＷＢＣ１位</source>
        <translation>WBC No. 1</translation>
    </message>
    <message>
        <source>ミゲル・サラサール</source>
        <translation>Miguel Salazar</translation>
    </message>
    <message>
        <source>メキシコ</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>１０年間世界チャンピョンの座にありながら、いまだ無敗を誇る超天才ボクサー。</source>
        <translation>A boxing genius, world champion for ten years and still unbeaten.</translation>
    </message>
    <message>
        <source>ＷＢＣチャンピョン</source>
        <translation>WBC Champion</translation>
    </message>
</context>
<context>
    <name>SandBag</name>
    <message>
        <source>左フック</source>
        <translation>L Hook</translation>
    </message>
    <message>
        <source>左ストレート</source>
        <translation>L Straight</translation>
    </message>
    <message>
        <source>ジャブ</source>
        <translation>Jab</translation>
    </message>
    <message>
        <source>右ストレート</source>
        <translation>R Straight</translation>
    </message>
    <message>
        <source>右フック</source>
        <translation>R Hook</translation>
    </message>
    <message>
        <source>パンチ力が%1上がった</source>
        <translation>Power went up by %1</translation>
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
    <name>Senseki</name>
    <message>
        <source>戦績</source>
        <comment>window title</comment>
        <translation>Fight Record</translation>
    </message>
    <message>
        <source>戦績</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>もう一度見る</source>
        <translation>Watch Again</translation>
    </message>
    <message>
        <source>ダウンシーン</source>
        <translation>Knockdowns</translation>
    </message>
    <message>
        <source>試合データ</source>
        <translation>Fight Stats</translation>
    </message>
</context>
<context>
    <name>Setsumei</name>
    <message>
        <source>チュートリアル</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>会長の説明</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>次回からこの説明を表示しない</source>
        <translation>Don&apos;t show this again</translation>
    </message>
    <message>
        <source>サンドバッグのある位置にパンチするのだ！真ん中にあるときはジャブ！揺れて左に動いたら左ストレート！さらに左に動いたら左フックじゃ！！さあ、コツをつかむためにとにかくやってみるのじゃ！</source>
        <translation>Punch where the sandbag hangs! In the middle, a Jab! When it swings to the left, a Left Straight! Further left, a Left Hook!! Now, just have a go and get the knack of it!</translation>
    </message>
    <message>
        <source>まずは一発パンチを当てるのじゃ！そうするとパンチングボールが動くから、ボールが真ん中に来たときに合わせてパンチするのじゃ！パンチングボールはどんどん速くなってくから動体視力のいい練習になるぞい。さあ、コツをつかむためにとにかくやってみるのじゃ！</source>
        <translation>First land one punch! That sets the punching ball moving, so punch just as the ball comes to the middle! It gets faster and faster, so it trains your eye for a moving target. Now, just have a go and get the knack of it!</translation>
    </message>
    <message>
        <source>相手のガードが空いているところにパンチを叩き込め！！ガードされると与えるダメージが一気に低くなるから気を付けるのじゃ！逆にこっちもガードしなければならない！普段は「ガード」にマウスカーソルを置いて相手の攻撃をガードするのじゃ！ガードしてる間はガードサークルが青色になるぞい。逆にガードしてないときは赤くなってるから要注意じゃ！<byte value="xd"/>
もしダウンしてしまったらカウントが１０になる前に「立つ！」ボタンを連打しまくるのじゃ！まあスパーリングだからそんなに気負うこともない。とにかくコツをつかむのが大事じゃ！</source>
        <translation>Hammer your punches in where his guard is open!! A guarded punch does far less damage, so watch out! And you must guard too! Most of the time, keep the mouse cursor on &quot;Guard&quot; to block his attacks! While you guard, the guard circle turns blue. When you are not guarding it is red, so take care!<byte value="xd"/>
If you are knocked down, hit the &quot;Get up!&quot; button again and again before the count reaches 10! It is only sparring, so no need to be tense. What matters is getting the knack of it!</translation>
    </message>
    <message>
        <source>ついに試合じゃ！基本はスパーリングと変わらないが、１ラウンドじゃ終わらないから集中力と精神力が必要じゃ！今までの練習の成果を出してがんばれ！！</source>
        <translation>Your bout at last! It is like sparring, but it lasts more than one round, so you need focus and a strong will! Show what your training has given you and fight hard!!</translation>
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
        <translation>Defaults</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (画面に収まりません)</source>
        <translation>%1 (too large)</translation>
    </message>
    <message>
        <source>試合データ</source>
        <translation>Fight Stats</translation>
    </message>
    <message>
        <source>試合のあとに毎回表示する</source>
        <translation>Show after every bout</translation>
    </message>
    <message>
        <source>全般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>コントローラー</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>振動</source>
        <translation>Rumble</translation>
    </message>
    <message>
        <source>打たれると振動する</source>
        <translation>Rumble when hit</translation>
    </message>
    <message>
        <source>決定ボタン</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>A で決定、B でキャンセル</source>
        <translation>A confirms, B cancels</translation>
    </message>
    <message>
        <source>B で決定、A でキャンセル</source>
        <translation>B confirms, A cancels</translation>
    </message>
</context>
<context>
    <name>Spar</name>
    <message>
        <source>TKO負けした</source>
        <translation>You lost by TKO.</translation>
    </message>
    <message>
        <source>会長「よっしゃ！よくやった！！！！」</source>
        <translation>Chairman: &quot;Yes! Well done!!!!&quot;</translation>
    </message>
    <message>
        <source>会長「この勢いで勝ち続けるぞっ！！」</source>
        <translation>Chairman: &quot;Keep it up and keep on winning!!&quot;</translation>
    </message>
    <message>
        <source>会長「すまないが、おまえの戦績じゃあこれ以上はムリだ・・・。」</source>
        <translation>Chairman: &quot;Sorry, but with your record this is as far as you go...&quot;</translation>
    </message>
    <message>
        <source>ゲームオーバー</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>会長「次こそは絶対リベンジするぞ！」</source>
        <translation>Chairman: &quot;Next time we get our revenge, no doubt!&quot;</translation>
    </message>
    <message>
        <source>会長「また明日から練習だな・・・。」</source>
        <translation>Chairman: &quot;Back to training tomorrow, then...&quot;</translation>
    </message>
    <message>
        <source>会長「次こそは白黒ハッキリ付けるぞ！」</source>
        <translation>Chairman: &quot;Next time we settle it once and for all!&quot;</translation>
    </message>
    <message>
        <source>根性が4上がった<byte value="xd"/>
最大体力が8上がった</source>
        <translation>Guts went up by 4<byte value="xd"/>
Max Strength went up by 8</translation>
    </message>
    <message>
        <source>根性が2上がった<byte value="xd"/>
最大体力が4上がった</source>
        <translation>Guts went up by 2<byte value="xd"/>
Max Strength went up by 4</translation>
    </message>
    <message>
        <source>練習の成果がでなかった・・・</source>
        <translation>The training did not pay off...</translation>
    </message>
    <message>
        <source>練習中に力つきて救急車で運ばれた・・・。</source>
        <translation>You collapsed in training and were taken away by ambulance...</translation>
    </message>
    <message>
        <source>二日後・・・</source>
        <translation>Two days later...</translation>
    </message>
    <message>
        <source>会長「よっしゃ！よく立った！！」</source>
        <translation>Chairman: &quot;Yes! You got up!!&quot;</translation>
    </message>
    <message>
        <source>会長「よく戦った！さあ、判定だ・・・」</source>
        <translation>Chairman: &quot;You fought well! Now for the decision...&quot;</translation>
    </message>
    <message>
        <source>レフリー「%1の勝ち！」</source>
        <translation>Referee: &quot;%1 wins!&quot;</translation>
    </message>
    <message>
        <source>レフリー「ドロー！」</source>
        <translation>Referee: &quot;A draw!&quot;</translation>
    </message>
    <message>
        <source>左ストレート</source>
        <translation>L Straight</translation>
    </message>
    <message>
        <source>左ボディー</source>
        <translation>L Body</translation>
    </message>
    <message>
        <source>右ストレート</source>
        <translation>R Straight</translation>
    </message>
    <message>
        <source>右ボディー</source>
        <translation>R Body</translation>
    </message>
    <message>
        <source>体力：</source>
        <translation>Str:</translation>
    </message>
    <message>
        <source>自分の体力:</source>
        <translation>You:</translation>
    </message>
    <message>
        <source>相手の体力: </source>
        <translation>Partner:</translation>
    </message>
    <message>
        <source>1Ｒ</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>%1R</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>%1回戦</source>
        <translation>%1 Rds</translation>
    </message>
    <message>
        <source>自分の体力：%1</source>
        <translation>You: %1</translation>
    </message>
    <message>
        <source>相手の体力：%1</source>
        <translation>Partner: %1</translation>
    </message>
    <message>
        <source>休め！</source>
        <translation>Rest!</translation>
    </message>
    <message>
        <source>立て！</source>
        <translation>Get up!</translation>
    </message>
    <message>
        <source>ガード中</source>
        <translation>Guard!</translation>
    </message>
    <message>
        <source>ガード</source>
        <translation>Guard</translation>
    </message>
</context>
<context>
    <name>TrainingScreen</name>
    <message>
        <source>サンドバッグ</source>
        <translation>Sandbag</translation>
    </message>
    <message>
        <source>体力：%1</source>
        <translation>Str: %1</translation>
    </message>
    <message>
        <source>HIT数：%1</source>
        <translation>Hits: %1</translation>
    </message>
    <message>
        <source>ミス：%1</source>
        <translation>Miss: %1</translation>
    </message>
    <message>
        <source>練習中に力つきて救急車で運ばれた・・・。</source>
        <translation>You collapsed in training and were taken away by ambulance...</translation>
    </message>
    <message>
        <source>二日後・・・</source>
        <translation>Two days later...</translation>
    </message>
    <message>
        <source>練習の成果がでなかった・・・</source>
        <translation>The training did not pay off...</translation>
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
    <message>
        <source>セーブはできましたが、読み込めない試合の記録映像「%1」の名前を変えられないため、新しい記録映像は書き込みませんでした。</source>
        <translation>The game was saved, but the unreadable bout films &quot;%1&quot; could not be renamed, so no new films were written.</translation>
    </message>
    <message>
        <source>セーブはできましたが、試合の記録映像「%1」を書き込めませんでした。<byte value="xd"/>
保存場所の空きを確かめて下さい。</source>
        <translation>The game was saved, but its bout films &quot;%1&quot; could not be written.<byte value="xd"/>
Check the free space where you save.</translation>
    </message>
    <message>
        <source>セーブはできましたが、読み込めない試合データ「%1」の名前を変えられないため、新しい試合データは書き込みませんでした。</source>
        <translation>The game was saved, but the unreadable fight stats &quot;%1&quot; could not be renamed, so no new fight stats were written.</translation>
    </message>
    <message>
        <source>セーブはできましたが、試合データ「%1」を書き込めませんでした。<byte value="xd"/>
保存場所の空きを確かめて下さい。</source>
        <translation>The game was saved, but its fight stats &quot;%1&quot; could not be written.<byte value="xd"/>
Check the free space where you save.</translation>
    </message>
    <message>
        <source>セーブはできましたが、試合データ「%1」は記録できる大きさや値を超えたため、書き込めませんでした。</source>
        <translation>The game was saved, but its fight stats &quot;%1&quot; were not written: they are larger, or hold larger values, than a file can keep.</translation>
    </message>
    <message>
        <source>「%1」はこのセーブデータの試合データとして読み込めなかったため、消さずに「%2」として残しました。</source>
        <translation>&quot;%1&quot; could not be read as this save&apos;s fight stats, so it was kept as &quot;%2&quot; rather than deleted.</translation>
    </message>
</context>
</TS>

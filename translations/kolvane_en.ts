<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>DiskFile</name>
    <message>
        <source>ファイルがありません</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>ファイルを読み取れません</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is far too large</translation>
    </message>
</context>
<context>
    <name>EntryPrompt</name>
    <message>
        <source>ファイル番号</source>
        <translation>File number</translation>
    </message>
    <message>
        <source>左のダイヤル</source>
        <translation>Left dial</translation>
    </message>
    <message>
        <source>右のダイヤル</source>
        <translation>Right dial</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>左のダイヤル：%1</source>
        <translation>Left dial: %1</translation>
    </message>
    <message>
        <source>右のダイヤル：%1</source>
        <translation>Right dial: %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>メモ帳はもうないことにしといて下さい。</source>
        <translation>Let&apos;s just say there are no more memo pads here.</translation>
    </message>
    <message>
        <source>メモ帳を発見した。（右のコマンド中にある「メモ帳」が使えるようになりました）</source>
        <translation>You found a memo pad. (The &quot;Memo&quot; button on the right can be used now.)</translation>
    </message>
    <message>
        <source>暗号は綺麗にそろえるとわかりやすいよ（ヒント太郎より）</source>
        <translation>Codes are easier to read once you line them up neatly. (from Hint Taro)</translation>
    </message>
    <message>
        <source>お金とか使ってよくやらなかったかい、あれ（ヒント太郎より）</source>
        <translation>Paging from payphones, coins and all? Two digits per syllable: row 1–0 (a ka sa ta na ha ma ya ra wa), then vowel 1–5 (a i u e o); 1 to 8 are iti ni san si go roku siti hati. (from Hint Taro)</translation>
    </message>
    <message>
        <source>英語はそのまま日本語に（ヒント太郎より）</source>
        <translation>Take the English at its word. Pager code: two digits per syllable, row 1–0 (a ka sa ta na ha ma ya ra wa), then vowel 1–5 (a i u e o); 1 to 8 are iti ni san si go roku siti hati. (from Hint Taro)</translation>
    </message>
    <message>
        <source>カセットテープを入れた。</source>
        <translation>You put the cassette tape in.</translation>
    </message>
    <message>
        <source>カセットテープをいれまちた？</source>
        <translation>Did we put da cassette tape in?</translation>
    </message>
    <message>
        <source>さっきテープを入れたところだ。</source>
        <translation>You put a tape in there a moment ago.</translation>
    </message>
    <message>
        <source>こっちにはテープが入っていないようだ</source>
        <translation>There doesn&apos;t seem to be a tape in this one</translation>
    </message>
    <message>
        <source>テープが入ってないと思いますが・・・。</source>
        <translation>Doesn&apos;t look like there&apos;s a tape in it...</translation>
    </message>
    <message>
        <source>少し早送りしてみた。</source>
        <translation>You fast-forwarded a little.</translation>
    </message>
    <message>
        <source>少し巻き戻してみた。</source>
        <translation>You rewound a little.</translation>
    </message>
    <message>
        <source>「今晩は、今夜もＦＭＮ３５局を結んでお送りする・・・・」録音されたラジオ番組が流れてきた。</source>
        <translation>&quot;Good evening, and tonight again we come to you over all 35 stations of FMN....&quot; A recorded radio show came on.</translation>
    </message>
    <message>
        <source>「we wish your merry christmas ....♪♪」っていう歌が流れてきた。</source>
        <translation>A song came on: &quot;we wish your merry christmas ....♪♪&quot;.</translation>
    </message>
    <message>
        <source>「ああ、マイクのテスト中・・・マイクのテスト中・・・」？？？意味不明？</source>
        <translation>&quot;Ahem, testing the mic... testing the mic...&quot; ??? What&apos;s that supposed to mean?</translation>
    </message>
    <message>
        <source>????? ?? ????(English)</source>
        <translation>????? ?? ???? (a voice, in English)</translation>
    </message>
    <message>
        <source>カギを使った</source>
        <translation>You used the key</translation>
    </message>
    <message>
        <source>引き出しが開いた。</source>
        <translation>The drawer opened.</translation>
    </message>
    <message>
        <source>カギがかかっていて開きそうもない</source>
        <translation>It&apos;s locked and won&apos;t open</translation>
    </message>
    <message>
        <source>「火駄理」と言う文字が浮き出てきた</source>
        <translation>The letters &quot;火駄理&quot; (hi-da-ri: &quot;left&quot; in Japanese) came up on the paper</translation>
    </message>
    <message>
        <source>＞＞＞火駄理＜＜＜</source>
        <translation>&gt;&gt;&gt; 火駄理 (hi-da-ri: &quot;left&quot;) &lt;&lt;&lt;</translation>
    </message>
    <message>
        <source>浮き出た文字をメモ帳の書き込みます</source>
        <translation>You write the letters that came up into the memo pad.</translation>
    </message>
    <message>
        <source>「火駄理」とよめる</source>
        <translation>It reads &quot;火駄理&quot; (hi-da-ri: &quot;left&quot; in Japanese)</translation>
    </message>
    <message>
        <source>なぜかここだけ紙がでこぼこしている</source>
        <translation>For some reason the paper is bumpy just here</translation>
    </message>
    <message>
        <source>「９５２３６１４２」と言う数字が浮き出てきた。</source>
        <translation>The number &quot;95236142&quot; came up on the paper.</translation>
    </message>
    <message>
        <source>＞＞＞９５２３６１４２＜＜＜</source>
        <translation>&gt;&gt;&gt; 95236142 &lt;&lt;&lt;</translation>
    </message>
    <message>
        <source>浮き出た数字をメモ帳の書き込みます</source>
        <translation>You write the number that came up into the memo pad.</translation>
    </message>
    <message>
        <source>「９５２３６１４２」と浮き出ている（どうもミカンのつゆを使ったらしい）</source>
        <translation>&quot;95236142&quot; stands out on it (looks like someone wrote it in mandarin juice)</translation>
    </message>
    <message>
        <source>なにかの液体がついて乾いたあとがある</source>
        <translation>Some liquid was spilled here and has dried</translation>
    </message>
    <message>
        <source>フロッピーを入れた</source>
        <translation>You put the floppy in</translation>
    </message>
    <message>
        <source>フロッピーが入っている。</source>
        <translation>There&apos;s a floppy in it.</translation>
    </message>
    <message>
        <source>フロッピードライブがある。今は何も入っていないようだ。</source>
        <translation>There&apos;s a floppy drive. Nothing seems to be in it now.</translation>
    </message>
    <message>
        <source>LOAD/.....フロッピーデスクが入っていません</source>
        <translation>LOAD/.....No floppy &quot;desk&quot; inserted</translation>
    </message>
    <message>
        <source>『ＬＯＡＤ・・・・・ファイル番号を入力して下さい』（下の入力ボックスに半角数字３文字を入力する）</source>
        <translation>&apos;LOAD.....Please enter the file number&apos; (type 3 digits into the box below)</translation>
    </message>
    <message>
        <source>どうやら開きそうもない。（これをこのまま持ち帰るのはなし）</source>
        <translation>It doesn&apos;t look like it will open. (And no carrying the whole thing home.)</translation>
    </message>
    <message>
        <source>・・・やった！つ、ついに？？？な・・・・ない</source>
        <translation>...Yes! At, at last??? It&apos;s... it&apos;s empty</translation>
    </message>
    <message>
        <source>どうやらこのカギは開いたようだ</source>
        <translation>This lock seems to be open now</translation>
    </message>
    <message>
        <source>カギ穴がある</source>
        <translation>There&apos;s a keyhole</translation>
    </message>
    <message>
        <source>ミュージックが流れてきた</source>
        <translation>Music came on</translation>
    </message>
    <message>
        <source>本棚に数冊本が並べられている</source>
        <translation>A few books stand on the bookshelf</translation>
    </message>
    <message>
        <source>「０の殺人」「８の殺人」「メビウスの殺人」「探偵映画」「人形はコタツで推理する」「人形は遠足で推理する」「人形は眠らない」「殺戮にいたる病」「腐蝕の街」「死に神になった少年」＠以上&#x3000;ヨルダサ&#x3000;「ショートショートの広場１．２．３」</source>
        <translation>&quot;The 0 Murders&quot; &quot;The 8 Murders&quot; &quot;The Möbius Murders&quot; &quot;Detective Movie&quot; &quot;The Doll Reasons Under the Kotatsu&quot; &quot;The Doll Reasons on a School Trip&quot; &quot;The Doll Never Sleeps&quot; &quot;The Sickness Unto Murder&quot; &quot;City of Corrosion&quot; &quot;The Boy Who Became Death&quot; @ all by Yorudasa  &quot;Short-Short Plaza 1.2.3&quot;</translation>
    </message>
    <message>
        <source>本をメモ帳書き込みました</source>
        <translation>You write the book titles into the memo pad.</translation>
    </message>
    <message>
        <source>ノート類がたくさんある</source>
        <translation>There are lots of notebooks and the like</translation>
    </message>
    <message>
        <source>１０円を発見した</source>
        <translation>You found a 10-yen coin</translation>
    </message>
    <message>
        <source>どうもこれが、宝が入っている物らしい。</source>
        <translation>This seems to be the thing with the treasure inside.</translation>
    </message>
    <message>
        <source>「２２２」とだけ書いてある紙だ</source>
        <translation>A sheet of paper with nothing but &quot;222&quot; written on it</translation>
    </message>
    <message>
        <source>（実は無意味な停止ボタンです）</source>
        <translation>(It&apos;s a stop button that actually does nothing.)</translation>
    </message>
    <message>
        <source>かまいたちの夜の説明書がある。</source>
        <translation>There&apos;s a manual for the video game Kamaitachi no Yoru.</translation>
    </message>
    <message>
        <source>おっ！変な自作短編小説発見</source>
        <translation>Oh! A weird home-made short story</translation>
    </message>
    <message>
        <source>メモ帳に書き込みません</source>
        <translation>This one doesn&apos;t go into the memo pad.</translation>
    </message>
    <message>
        <source>反射式ストーブがある</source>
        <translation>There&apos;s a kerosene heater</translation>
    </message>
    <message>
        <source>シングルＣＤがある。さあ、なんでしょう？</source>
        <translation>There&apos;s a CD single. Now, what could it be?</translation>
    </message>
    <message>
        <source>どこから見ても電話の子機にしか見えないが・・・・</source>
        <translation>Any way you look at it, it&apos;s just a cordless handset, but....</translation>
    </message>
    <message>
        <source>マッチを手に入れた</source>
        <translation>You got the matches</translation>
    </message>
    <message>
        <source>ダイヤル番号を入力できます。＜右＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）</source>
        <translation>You can enter a dial number. &lt;RIGHT&gt; (From 1 to 99. Press O.K. once it is in.)</translation>
    </message>
    <message>
        <source>フロッピーがここには一枚もないようだ。</source>
        <translation>There isn&apos;t a single floppy here.</translation>
    </message>
    <message>
        <source>フロッピーデスクを発見！！</source>
        <translation>You found a floppy &quot;desk&quot;!!</translation>
    </message>
    <message>
        <source>色々な雑誌が乱雑に置かれている</source>
        <translation>All kinds of magazines lie around in a mess</translation>
    </message>
    <message>
        <source>うわ、何も見えなくなった。かわりに後ろが見えた。</source>
        <translation>Whoa, you can&apos;t see a thing now. You see what&apos;s behind you instead.</translation>
    </message>
    <message>
        <source>服が掛かっている。とくに何もなさそうだ。</source>
        <translation>Clothes are hanging here. Nothing special, it seems.</translation>
    </message>
    <message>
        <source>カセットテープを手に入れた</source>
        <translation>You got a cassette tape</translation>
    </message>
    <message>
        <source>アルバムＣＤがある</source>
        <translation>There are some album CDs</translation>
    </message>
    <message>
        <source>&#x3000;＃ＣＲＯＳＳ&#x3000;ＲＯＡＤ&#x3000;＃ＫＥＥＰ&#x3000;ＴＨＥ&#x3000;ＦＡＴＨ ＃ＮＥＷ&#x3000;ＪＥＲＳＥＹ&#x3000;＃ＴＨＥＳＥ&#x3000;ＤＡＹＳ&#x3000;以上&#x3000;ＶＥＲＮＡＸ&#x3000;＃Ｄｅｓｔｉｎａｔｉｏｎ&#x3000;Ａｎｙｗｈｅｒｅ／Ｑｕｏｒｖｅｌ&#x3000;＃ＤＡＹＤＲＥＡＭ&#x3000;＃ＡＬＬ&#x3000;Ｉ&#x3000;ＷＡＮＴ&#x3000;ＦＯＲ&#x3000;ＣＨＲＩＳＴＭＡＳ&#x3000;ＩＳ&#x3000;ＹＯＵ／以上&#x3000;ポルミナ&#x3000;＃ＮＯＷ５&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation> #CROSS ROAD #KEEP THE FATH #NEW JERSEY #THESE DAYS  — all by VERNAX  #Destination Anywhere/Quorvel #DAYDREAM #ALL I WANT FOR CHRISTMAS IS YOU/— all by Polmina  #NOW5    </translation>
    </message>
    <message>
        <source>あるＣＤをメモります</source>
        <translation>You write some of the CD titles into the memo pad.</translation>
    </message>
    <message>
        <source>トマトジュースの缶だ</source>
        <translation>It&apos;s a can of tomato juice</translation>
    </message>
    <message>
        <source>ん？！何だこれは・・・「中学自習室&#x3000;８６&#x3000;1996/9/25」・・・まあろくなものはない</source>
        <translation>Hm?! What&apos;s this... &quot;Junior High Study Room 86 1996/9/25&quot;... well, nothing worth having</translation>
    </message>
    <message>
        <source>ダイヤル番号を入力できます。＜左＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）</source>
        <translation>You can enter a dial number. &lt;LEFT&gt; (From 1 to 99. Press O.K. once it is in.)</translation>
    </message>
    <message>
        <source>ワープロの電源が入った</source>
        <translation>The word processor came on</translation>
    </message>
    <message>
        <source>ドン！</source>
        <translation>Thud!</translation>
    </message>
    <message>
        <source>縦長のタンスだ</source>
        <translation>It&apos;s a tall chest of drawers</translation>
    </message>
    <message>
        <source>ビデオテープがある</source>
        <translation>There&apos;s a videotape</translation>
    </message>
    <message>
        <source>&#x3000;＞３年くらい前に作った自作映画。ＢＧＭもはいっていて編集された物。&#x3000;＞&#x3000;</source>
        <translation> &gt; A home-made film shot about 3 years ago. Edited, with background music and all. &gt; </translation>
    </message>
    <message>
        <source>ここにあるビデオを書き込みました</source>
        <translation>You write a note on the videotape into the memo pad.</translation>
    </message>
    <message>
        <source>入っている物を調べよう。・・・・丸い蛍光灯、小説ロードス島戦日記、それいけココロジー４、小説・心理分析官、霊夢占い入門（夢の活用で新しい人生を？）、寄生獣６、墨汁？！</source>
        <translation>Let&apos;s look inside.... a round fluorescent tube, the novel Lodoss War Diary, Kokology 4, the novel Profiler, Dream Reading for Beginners (a new life from dreams?), Parasyte 6, India ink?!</translation>
    </message>
    <message>
        <source>平成２年のメモ帳だ。特に何も特別なことは・・・</source>
        <translation>A memo pad from Heisei 2 (that&apos;s 1990). Nothing special in it at all...</translation>
    </message>
    <message>
        <source>もっと置くまで調べるか・・・・あっ！！！！ラブレター発見（中身は今のとこみれません）</source>
        <translation>Let&apos;s look further in.... Oh!!!! A love letter (you can&apos;t read it for now)</translation>
    </message>
    <message>
        <source>プリントなどが散らかっている。（撮影のためわざとです）</source>
        <translation>Handouts and such are scattered around. (On purpose, for the photo.)</translation>
    </message>
    <message>
        <source>よくここを見つけることができました。あなたには特別にあるいいものをプレゼントします。</source>
        <translation>Well done finding this spot. As a special reward, here is something nice for you.</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>☆☆☆1100000000011☆☆☆☆(ゲームには無関係）</source>
        <translation>☆☆☆1100000000011☆☆☆☆(nothing to do with the game)</translation>
    </message>
    <message>
        <source>どうやらカギを発見した</source>
        <translation>Looks like you found a key</translation>
    </message>
    <message>
        <source>鉛筆を見つけた</source>
        <translation>You found a pencil</translation>
    </message>
    <message>
        <source>あっ、こんな所にカギが！</source>
        <translation>Oh, a key in a place like this!</translation>
    </message>
    <message>
        <source>変な物を見つけた ^,^</source>
        <translation>You found something weird ^,^</translation>
    </message>
    <message>
        <source>合成写真パート１</source>
        <translation>Trick photo, part 1</translation>
    </message>
    <message>
        <source>ちりちり・・・・</source>
        <translation>Crackle crackle....</translation>
    </message>
    <message>
        <source>火が引火したようだ</source>
        <translation>Looks like something caught fire</translation>
    </message>
    <message>
        <source>火が大きくなっていく</source>
        <translation>The fire is getting bigger</translation>
    </message>
    <message>
        <source>大変だ！！！！</source>
        <translation>Oh no!!!!</translation>
    </message>
    <message>
        <source>火事だ！！！！</source>
        <translation>Fire!!!!</translation>
    </message>
    <message>
        <source>お宝が・・・・・</source>
        <translation>The treasure.....</translation>
    </message>
    <message>
        <source>終了します</source>
        <translation>The game ends here</translation>
    </message>
    <message>
        <source>ん？何かありそうだよく調べてみよう</source>
        <translation>Hm? Something seems to be here. Let&apos;s look closely</translation>
    </message>
    <message>
        <source>あっ！！あった！ついにお宝発見！と言うことにして下さい。詳しくはメモ帳を見て下さい。</source>
        <translation>Ah!! There it is! At last, the treasure! ...Let&apos;s just say so. See the memo pad for more.</translation>
    </message>
    <message>
        <source>クリアおめでとうございます。こんな意味不明のゲームをクリアしたあなたはすごい！次のパスワードを付属したメールを作者に送りましょ・・・「muvorisk」じゃ(^^)</source>
        <translation>Congratulations on clearing the game. Anyone who clears a game this baffling is amazing! Send the author an e-mail with the following password... it&apos;s &quot;muvorisk&quot; (^^)</translation>
    </message>
    <message>
        <source>何かの文章がロードされた</source>
        <translation>Some kind of document was loaded</translation>
    </message>
    <message>
        <source>＃＃＃＃文章「２２２」の内容＃＃＃＃                 たこ焼き買う&#x3000;辛いからし&#x3000;ラッパの城&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;はるまげどん２&#x3000;ベーシック&#x3000;ツナマヨにクリ&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;トマトのキャッツ&#x3000;のろまなシャーク&#x3000;</source>
        <translation>#### Contents of document &quot;222&quot; ####                 Takoyaki to grab  Red-hot mustard paste  Eerie trumpet castle by the marsh                  Armageddon 2 in Hawaii  Simple BASIC lesson  Unusual tuna mayo and chestnut salad            Rolling tomato cats&apos; club  Eternally slow shark race  Spaghetti with squid  </translation>
    </message>
    <message>
        <source>この文をメモ帳に書き込みます</source>
        <translation>You write this text into the memo pad.</translation>
    </message>
    <message>
        <source>道具をどこに使いますか？（使いたい場所をクリックしてください）</source>
        <translation>Where do you want to use it? (Click the place to use it on.)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary, one form for each name in every language: コルバネ Kolvane; ヒント太郎 Hint Taro; ヨルダサ Yorudasa; ＶＥＲＮＡＸ VERNAX; ポルミナ Polmina; Ｑｕｏｒｖｅｌ Quorvel; ＦＭＮ FMN; 火駄理 火駄理 (hi-da-ri: &quot;left&quot;), since a Japanese reader hears hidari, left, at a glance; メモ帳 the memo pad (its button: Memo); 持ち物 Belongings; 見回す Look around; ワープロ the word processor; フロッピー floppy, and フロッピーデスク the floppy desk: the slip is the game&apos;s own, the real word desk (デスク) for disk (ディスク), and stays one. The narrator calls the player &quot;you&quot; and writes findings &quot;into the memo pad&quot;. The clues must stay usable: every number keeps its digits (&quot;222&quot;, 95236142, the dial range 1 to 99); &quot;222&quot; is typed in plain digits in every language. A player who reads no Japanese also needs what a Japanese player of the time knew: Hint Taro&apos;s hints give the pager code (two digits a syllable, from payphones) and the numbers 1 to 8, so that 95236142 reads roku hati, 68; file &quot;222&quot; keeps its message in the first and last letters of its items.</comment>
        <translation></translation>
    </message>
</context>
<context>
    <name>GamePads</name>
    <message>
        <source>ビュー</source>
        <translation>View</translation>
    </message>
    <message>
        <source>クリエイト</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>コルバネ %1</source>
        <translation>Kolvane %1</translation>
    </message>
    <message>
        <source>一つの部屋を静止画で調べて、金庫を開けるアドベンチャーゲームです。</source>
        <translation>An adventure in which you explore one room through still pictures and open the safe.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>「見回す」：部屋の次の眺めに向きを変えます。クローズアップから戻るのもこのボタンです。</source>
        <translation>“Look around”: turns to the next view of the room. It is also the way back out of a close-up.</translation>
    </message>
    <message>
        <source>「持ち物」：持っている物を見ます。物を選んで「調べる」で調べ、「使う」で次にクリックする所に使い、「戻る」でしまいます。</source>
        <translation>“Belongings”: shows what you carry. Pick a thing, then “Examine” to look at it, “Use” to use it on the next place you click, or “Back” to put it away.</translation>
    </message>
    <message>
        <source>「メモ帳」：メモ帳を見つけると使えます。「メモ帳を閉じる」で保存します。</source>
        <translation>“Memo”: usable once you have found the memo pad. “Close the memo pad” saves it.</translation>
    </message>
    <message>
        <source>「終了」：確かめてからゲームを終えます。メモ帳はその前に保存されます。</source>
        <translation>“Quit”: asks, then ends the game; the memo pad is saved first.</translation>
    </message>
    <message>
        <source>絵をクリックして調べます。ダブルクリックが要る所もあります。</source>
        <translation>Click on the picture to look at things; some need a double click.</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>絵、ボタン、数字の欄の間を移ります</source>
        <translation>Move between the picture, the buttons and the number box</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>絵の中で、クリックできる所から所へ移ります</source>
        <translation>In the picture, go from spot to spot</translation>
    </message>
    <message>
        <source>選んだ所をダブルクリックします</source>
        <translation>Double-click the spot in focus</translation>
    </message>
    <message>
        <source>押している間、クリックできる所を枠で示します</source>
        <translation>While held, outline every spot that takes a click</translation>
    </message>
    <message>
        <source>メッセージの履歴（メッセージ欄の上でマウスのホイールを上に回しても開きます）</source>
        <translation>The message history (turning the mouse wheel up over the message line opens it too)</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>設定メニュー（背景かボタンの右クリックでも開きます）</source>
        <translation>The settings menu (a right click on the background or a button opens it too)</translation>
    </message>
    <message>
        <source>全画面表示。F11 か Esc で元に戻ります</source>
        <translation>Fullscreen; F11 or Esc goes back</translation>
    </message>
    <message>
        <source>1倍から9倍で表示します</source>
        <translation>Show the game at 1x to 9x</translation>
    </message>
    <message>
        <source>設定メニュー</source>
        <translation>The settings menu</translation>
    </message>
    <message>
        <source>設定は次のファイルに保存されます：%1</source>
        <translation>The settings are kept in %1</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>The memo</translation>
    </message>
    <message>
        <source>メモ帳の中身は次のファイルに保存されます：%1</source>
        <translation>The memo pad is kept in %1</translation>
    </message>
    <message>
        <source>バージョンとライセンス</source>
        <translation>Version and licences</translation>
    </message>
    <message>
        <source>バージョン %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>プログラムは MIT ライセンスです。絵と音は CC0 1.0 によりパブリックドメインに提供されています。</source>
        <translation>The program is under the MIT licence. The pictures and sounds are dedicated to the public domain under CC0 1.0.</translation>
    </message>
    <message>
        <source>ライセンスの全文：%1</source>
        <translation>The full licences: %1</translation>
    </message>
    <message>
        <source>Qt %1 を使っています（LGPL 3.0）。「Qt について」で詳しく見られます。</source>
        <translation>Made with Qt %1 (LGPL 3.0); “About Qt” tells more.</translation>
    </message>
    <message>
        <source>ヘルプとバージョン情報</source>
        <translation>Help and about</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Qt について</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>見回す</source>
        <translation>Look around</translation>
    </message>
    <message>
        <source>持ち物</source>
        <translation>Belongings</translation>
    </message>
    <message>
        <source>メモ帳</source>
        <translation>Memo pad</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>選んだ所やボタンをクリックします</source>
        <translation>Clicks the chosen place or button</translation>
    </message>
    <message>
        <source>持ち物では「戻る」、メモ帳では「メモ帳を閉じる」と同じです</source>
        <translation>In Belongings, the same as Back; in the memo pad, the same as Close memo pad</translation>
    </message>
    <message>
        <source>字幕</source>
        <translation>captions</translation>
    </message>
    <message>
        <source>クリックできる所の枠</source>
        <translation>outlines of what can be clicked</translation>
    </message>
    <message>
        <source>%1と指の形のカーソル</source>
        <translation>%1 and a pointing hand over it</translation>
    </message>
    <message>
        <source>絵の説明</source>
        <translation>descriptions of the pictures</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>the language</translation>
    </message>
    <message>
        <source>表示の倍率と全画面</source>
        <translation>the zoom and fullscreen</translation>
    </message>
    <message>
        <source>音量と消音</source>
        <translation>the volume and mute</translation>
    </message>
    <message>
        <source>メッセージの履歴</source>
        <translation>the message history</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <extracomment>The settings menu&apos;s things listed so far, and one more.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <comment>before the last of a list</comment>
        <extracomment>The settings menu&apos;s things listed so far, and the last.</extracomment>
        <translation>%1, and %2</translation>
    </message>
    <message>
        <source>%1があります。</source>
        <extracomment>The list of what the settings menu holds.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>このヘルプ</source>
        <comment>inside a sentence</comment>
        <translation>this help</translation>
    </message>
    <message>
        <source>数字の欄で ↑ ↓</source>
        <translation>↑ ↓ in the number box</translation>
    </message>
    <message>
        <source>数を1ずつ変えます。Page Up と Page Down は10ずつです</source>
        <translation>Count the number up or down by 1; Page Up and Page Down by 10</translation>
    </message>
    <message>
        <source>数字の欄で Esc</source>
        <translation>Esc in the number box</translation>
    </message>
    <message>
        <source>打った数を取り消して、絵に戻ります</source>
        <translation>Takes back what was typed and goes back to the picture</translation>
    </message>
    <message>
        <source>一段大きく、小さく表示します</source>
        <translation>One step larger, smaller</translation>
    </message>
    <message>
        <source>画面に収まるいちばん大きな倍率で表示します</source>
        <translation>The largest zoom the screen holds</translation>
    </message>
    <message>
        <source>ゲームパッド</source>
        <translation>Game pads</translation>
    </message>
    <message>
        <source>ボタンは、つないだパッドの名前で書いています。</source>
        <translation>The buttons are named as on the pad in use.</translation>
    </message>
    <message>
        <source>ゲームパッドをつなぐと、すぐにキーの代わりに使えます。ボタンは Xbox のパッドの名前で書いています。</source>
        <translation>A game pad works in place of the keys as soon as it is plugged in. The buttons are named as on an Xbox pad.</translation>
    </message>
    <message>
        <source>十字ボタン、左スティック</source>
        <translation>D-pad, left stick</translation>
    </message>
    <message>
        <source>矢印キーと同じです。数字の欄では上下で1ずつ、左右で10ずつ数を変えます</source>
        <translation>The arrow keys; in the number box, up and down count by 1, right and left by 10</translation>
    </message>
    <message>
        <source>Enter と同じです。絵の上で続けて二度押すとダブルクリックします</source>
        <translation>Enter; pressed twice quickly on the picture, a double click</translation>
    </message>
    <message>
        <source>Esc と同じで、開いた窓やメニューを閉じ、数字の欄から絵に戻ります。絵の上では何もしません</source>
        <translation>Esc: closes the window or menu that is open, and goes back from the number box to the picture; on the picture it does nothing</translation>
    </message>
    <message>
        <source>持ち物、メモ帳、設定メニュー、ヘルプは、開いたボタンをもう一度押すと閉じます。メモ帳に字を打つのはキーボードです。</source>
        <translation>Belongings, the memo pad, the settings menu and the help close again with the button that opened them. Typing into the memo pad is the keyboard&apos;s.</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>a hint</translation>
    </message>
    <message>
        <source>困ったときは ? でヒントが出ます。押すたびに詳しくなり、ゲームは何も変わりません。</source>
        <translation>Stuck? Press ? for a hint. It says more each time you press it, and changes nothing in the game.</translation>
    </message>
    <message>
        <source>ヒント：次にすることを、押すたびに詳しくメッセージ欄に出します</source>
        <translation>Hint: what to do next, on the message line, in more detail at each press</translation>
    </message>
    <message>
        <source>ヒント</source>
        <comment>what a pad&apos;s button does</comment>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source></source>
        <comment>The hints a player asks for with the ? key, each in three grades: a nudge that names no answer, then a pointer to the place or the thing, then exactly what to do. Each is shown after &quot;Hint 1: &quot;, so keep them short: the message line holds two lines of English while the number box is up. Call things by the names the game gives them (Belongings, Use, Back, Look around, Memo, O.K., the tape deck, the word processor, LOAD) and keep every number&apos;s digits.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ベッドのそばの小さな金庫をダブルクリックして下さい。</source>
        <translation>Double-click the small safe by the bed.</translation>
    </message>
    <message>
        <source>火の出る物を手にしたままです。くれぐれも気をつけて下さい。</source>
        <translation>You are holding something that makes fire. Do take care.</translation>
    </message>
    <message>
        <source>マッチは、使う所が分かるまでしまっておきましょう。</source>
        <translation>Keep the matches put away until you know where they go.</translation>
    </message>
    <message>
        <source>「持ち物」を開いて「戻る」を押し、マッチをしまって下さい。</source>
        <translation>Open Belongings and press Back to put the matches away.</translation>
    </message>
    <message>
        <source>このままでは、もう先へ進めないようです。</source>
        <translation>It seems there is no way on from here.</translation>
    </message>
    <message>
        <source>金庫を開ける前に、メモ帳を見つけておく必要がありました。</source>
        <translation>The memo pad had to be found before the safe was opened.</translation>
    </message>
    <message>
        <source>「終了」を押して、初めからやり直して下さい。</source>
        <translation>Press Quit and start again from the beginning.</translation>
    </message>
    <message>
        <source>まずは、部屋の様子を見てみましょう。</source>
        <translation>First, have a look at the room.</translation>
    </message>
    <message>
        <source>右のボタンで、部屋を見回すことができます。</source>
        <translation>The buttons on the right let you look around the room.</translation>
    </message>
    <message>
        <source>「見回す」を押して下さい。</source>
        <translation>Press Look around.</translation>
    </message>
    <message>
        <source>分かったことを書き留める物があると便利です。</source>
        <translation>Something to note your findings in would come in handy.</translation>
    </message>
    <message>
        <source>窓のそばの低い戸棚の上に、メモ帳があります。</source>
        <translation>There is a memo pad on the low cupboard by the window.</translation>
    </message>
    <message>
        <source>戸棚の上の、右にあるメモ帳をクリックして下さい。</source>
        <translation>Click the memo pad on the right of the cupboard.</translation>
    </message>
    <message>
        <source>机の上を、小さな物までよく見てみて下さい。</source>
        <translation>Look closely at the desk, down to the smallest things.</translation>
    </message>
    <message>
        <source>机の上の、引き出しの前に小さなカギがあります。</source>
        <translation>A small key lies on the desk, in front of the drawers.</translation>
    </message>
    <message>
        <source>引き出しの前の、小さなカギをクリックして下さい。</source>
        <translation>Click the small key in front of the drawers.</translation>
    </message>
    <message>
        <source>開かない引き出しがありませんでしたか？</source>
        <translation>Wasn&apos;t there a drawer that would not open?</translation>
    </message>
    <message>
        <source>机で見つけたカギは、カギ穴のある引き出しに合いそうです。</source>
        <translation>The key from the desk looks like it fits the drawer with the keyhole.</translation>
    </message>
    <message>
        <source>「持ち物」で頭の四角いかぎを選び、「使う」を押して引き出しをクリックして下さい。</source>
        <translation>In Belongings pick the key with a square head, press Use, then click the drawer.</translation>
    </message>
    <message>
        <source>開いた引き出しの中を、よく見てみて下さい。</source>
        <translation>Have a good look inside the open drawer.</translation>
    </message>
    <message>
        <source>引き出しの手前に、フロッピーがあります。</source>
        <translation>There is a floppy at the front of the drawer.</translation>
    </message>
    <message>
        <source>引き出しの中のフロッピーをクリックして下さい。</source>
        <translation>Click the floppy in the drawer.</translation>
    </message>
    <message>
        <source>持ち物の中に、この部屋の機械で読める物があります。</source>
        <translation>One of your belongings can be read by a machine in this room.</translation>
    </message>
    <message>
        <source>本棚の角のワープロに、フロッピードライブがあります。</source>
        <translation>The word processor by the bookshelf has a floppy drive.</translation>
    </message>
    <message>
        <source>「持ち物」でフロッピーを選び、「使う」を押してドライブをクリックして下さい。</source>
        <translation>In Belongings pick the floppy, press Use, then click the floppy drive.</translation>
    </message>
    <message>
        <source>ワープロで、フロッピーの中身を読んでみましょう。</source>
        <translation>Try reading what is on the floppy with the word processor.</translation>
    </message>
    <message>
        <source>電源を入れてLOADを押すと、ファイル番号を聞かれます。番号は上の紙に。</source>
        <translation>Switch it on and press LOAD; the file number it asks for is on the paper above.</translation>
    </message>
    <message>
        <source>電源を入れてLOADを押し、半角で222と入力してＯ．Ｋ．を押して下さい。</source>
        <translation>Switch it on, press LOAD, type 222 and press O.K.</translation>
    </message>
    <message>
        <source>ロードした文章の、言葉ごとの最初と最後の字を読んでみて下さい。</source>
        <translation>In the loaded text, read the first and the last letters of each item.</translation>
    </message>
    <message>
        <source>文章は「宝はベッドの後ろ」と読めます。ドアのある壁の方です。</source>
        <translation>It reads &quot;treasure&apos;s behind bed&quot;: look toward the wall with the door.</translation>
    </message>
    <message>
        <source>何かを書いたり、写し取ったりする物を探してみて下さい。</source>
        <translation>Look for something to write or trace with.</translation>
    </message>
    <message>
        <source>本棚の角の、ワープロの机の下に鉛筆が落ちています。</source>
        <translation>A pencil lies under the word processor&apos;s desk, by the bookshelf.</translation>
    </message>
    <message>
        <source>ワープロの下に落ちている鉛筆をクリックして下さい。</source>
        <translation>Click the pencil lying under the word processor.</translation>
    </message>
    <message>
        <source>床の紙には、書かれた言葉より多くのことが隠れているかもしれません。</source>
        <translation>The papers on the floor may hold more than their written words.</translation>
    </message>
    <message>
        <source>床の紙の中に、なぜかでこぼこしている所があります。</source>
        <translation>Among the papers on the floor, one spot is oddly bumpy.</translation>
    </message>
    <message>
        <source>「持ち物」でえんぴつを選び、「使う」を押してでこぼこの紙をクリックして下さい。</source>
        <translation>In Belongings pick the pencil, press Use, then click the bumpy paper.</translation>
    </message>
    <message>
        <source>床の紙の上に、役に立ちそうな小物があります。</source>
        <translation>Some useful little things lie on the papers on the floor.</translation>
    </message>
    <message>
        <source>床の紙の上に、マッチ箱があります。</source>
        <translation>There is a matchbox on the papers on the floor.</translation>
    </message>
    <message>
        <source>紙の上のマッチ箱をクリックして下さい。</source>
        <translation>Click the matchbox on the papers.</translation>
    </message>
    <message>
        <source>紙に残った乾いたしみは、ただのしみではないかもしれません。</source>
        <translation>The dried stain on that paper may be more than a stain.</translation>
    </message>
    <message>
        <source>しみのある紙を火であぶると、何か浮き出るかもしれません。</source>
        <translation>Warm the stained paper over a flame, and something may come up.</translation>
    </message>
    <message>
        <source>「持ち物」でマッチ箱を選び、「使う」を押してしみの付いた紙だけをクリックして下さい。</source>
        <translation>In Belongings pick the matchbox, press Use, then click only the stained paper.</translation>
    </message>
    <message>
        <source>浮き出た文字と数字は、二つで一組のようです。</source>
        <translation>The letters and the number that came up seem to go together.</translation>
    </message>
    <message>
        <source>「火駄理」は左。数字はポケベルの打ち方で読むと、左のダイヤルの番号です。</source>
        <translation>&quot;火駄理&quot; is hi-da-ri, left; read as pager code, the number gives the left dial.</translation>
    </message>
    <message>
        <source>金庫の左のダイヤルをクリックして、６８と入力しＯ．Ｋ．を押して下さい。</source>
        <translation>Click the safe&apos;s left dial, type 68 and press O.K.</translation>
    </message>
    <message>
        <source>何かが録音されていそうな物を探してみて下さい。</source>
        <translation>Look for something that might have a recording on it.</translation>
    </message>
    <message>
        <source>窓のそばの低い戸棚の上に、カセットテープがあります。</source>
        <translation>There is a cassette tape on the low cupboard by the window.</translation>
    </message>
    <message>
        <source>戸棚の上のカセットテープをクリックして下さい。</source>
        <translation>Click the cassette tape on the cupboard.</translation>
    </message>
    <message>
        <source>録音された物は、聞いてみなければ分かりません。</source>
        <translation>A recording tells you nothing until you play it.</translation>
    </message>
    <message>
        <source>オーディオに、カセットを入れる所があります。</source>
        <translation>The audio set has a slot for a cassette.</translation>
    </message>
    <message>
        <source>「持ち物」でカセットテープを選び、「使う」を押してカセットの所をクリックして下さい。</source>
        <translation>In Belongings pick the cassette tape, press Use, then click the cassette slot.</translation>
    </message>
    <message>
        <source>テープの初めだけで、全部を聞いたことになるでしょうか？</source>
        <translation>Is the start of a tape all there is to it?</translation>
    </message>
    <message>
        <source>テープデッキで早送りして、テープの最後まで聞いてみて下さい。</source>
        <translation>On the tape deck, wind forward and listen to the very end of the tape.</translation>
    </message>
    <message>
        <source>早送りを３回押してから、再生を押して下さい。早送りは押しすぎても平気です。</source>
        <translation>Press fast forward 3 times, then play. Pressing it too often does no harm.</translation>
    </message>
    <message>
        <source>テープの最後の声は、何と言っているのでしょう？</source>
        <translation>What does the voice at the end of the tape say?</translation>
    </message>
    <message>
        <source>声は英語で、右のダイヤルの番号を言っています。</source>
        <translation>The voice gives the right dial&apos;s number, in English.</translation>
    </message>
    <message>
        <source>金庫の右のダイヤルをクリックして、２９と入力しＯ．Ｋ．を押して下さい。</source>
        <translation>Click the safe&apos;s right dial, type 29 and press O.K.</translation>
    </message>
    <message>
        <source>まだ拾っていない、大事そうな小物があります。</source>
        <translation>Something small and important is still lying about.</translation>
    </message>
    <message>
        <source>窓のそばの低い戸棚の上、左の奥に小さなカギがあります。</source>
        <translation>A small key lies at the back left of the low cupboard by the window.</translation>
    </message>
    <message>
        <source>戸棚の上の、左の奥の小さなカギをクリックして下さい。</source>
        <translation>Click the small key at the back left of the cupboard.</translation>
    </message>
    <message>
        <source>金庫を開けるには、ダイヤルのほかにもう一つ要りそうです。</source>
        <translation>The safe seems to need one more thing besides its dials.</translation>
    </message>
    <message>
        <source>ダイヤルのあいだのカギ穴に合うカギを、もう持っています。</source>
        <translation>You already carry a key that fits the keyhole between the dials.</translation>
    </message>
    <message>
        <source>「持ち物」で頭の丸いかぎを選び、「使う」を押してカギ穴をクリックして下さい。</source>
        <translation>In Belongings pick the key with a round head, press Use, then click the keyhole.</translation>
    </message>
    <message>
        <source>準備はすっかり整ったようです。</source>
        <translation>Everything seems to be ready.</translation>
    </message>
    <message>
        <source>金庫の取っ手を試してみて下さい。</source>
        <translation>Try the safe&apos;s handle.</translation>
    </message>
    <message>
        <source>金庫の上の取っ手をクリックして下さい。</source>
        <translation>Click the handle at the top of the safe.</translation>
    </message>
    <message>
        <source>開いた金庫を、もっとよく調べてみて下さい。</source>
        <translation>Look more closely at the open safe.</translation>
    </message>
    <message>
        <source>一度クリックするだけでは、足りないようです。</source>
        <translation>A single click does not seem to be enough.</translation>
    </message>
    <message>
        <source>開いた金庫の絵をダブルクリックして下さい。</source>
        <translation>Double-click the picture of the open safe.</translation>
    </message>
    <message>
        <source>お宝発見、おめでとうございます！</source>
        <translation>Congratulations on finding the treasure!</translation>
    </message>
    <message>
        <source>メモ帳に、最後の書き込みがあります。</source>
        <translation>The memo pad holds one last entry for you.</translation>
    </message>
    <message>
        <source>「メモ帳」を押して、いちばん最後を読んで下さい。</source>
        <translation>Press Memo and read the very end.</translation>
    </message>
    <message>
        <source>右の低い戸棚の上をクリックして下さい。</source>
        <translation>Click the top of the low cupboard on the right.</translation>
    </message>
    <message>
        <source>左の棚のオーディオをクリックして下さい。</source>
        <translation>Click the audio set on the shelf to the left.</translation>
    </message>
    <message>
        <source>右の端に見えるオーディオをクリックして下さい。</source>
        <translation>Click the audio set at the right edge.</translation>
    </message>
    <message>
        <source>本棚をクリックして下さい。</source>
        <translation>Click the bookshelf.</translation>
    </message>
    <message>
        <source>本棚の下の机をクリックして下さい。</source>
        <translation>Click the desk under the bookshelf.</translation>
    </message>
    <message>
        <source>床に散らばった紙をクリックして下さい。</source>
        <translation>Click the papers scattered on the floor.</translation>
    </message>
    <message>
        <source>ワープロをクリックして下さい。</source>
        <translation>Click the word processor.</translation>
    </message>
    <message>
        <source>テープデッキをクリックして下さい。</source>
        <translation>Click the tape deck.</translation>
    </message>
    <message>
        <source>引き出しをクリックして開けて下さい。</source>
        <translation>Click the drawer to open it.</translation>
    </message>
    <message>
        <source>窓のある壁の方を向くまで、「見回す」を押して下さい。</source>
        <translation>Press Look around until you face the wall with the window.</translation>
    </message>
    <message>
        <source>机のある壁の方を向くまで、「見回す」を押して下さい。</source>
        <translation>Press Look around until you face the wall with the desk.</translation>
    </message>
    <message>
        <source>ドアのある壁の方を向くまで、「見回す」を押して下さい。</source>
        <translation>Press Look around until you face the wall with the door.</translation>
    </message>
    <message>
        <source>ヒント１：%1</source>
        <translation>Hint 1: %1</translation>
    </message>
    <message>
        <source>ヒント２：%1</source>
        <translation>Hint 2: %1</translation>
    </message>
    <message>
        <source>ヒント３：%1</source>
        <translation>Hint 3: %1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>メッセージの履歴</source>
        <translation>Message history</translation>
    </message>
    <message>
        <source>これまでのメッセージ（古い順）</source>
        <translation>The messages so far, oldest first</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>カセットテープ</source>
        <translation>Cassette tape</translation>
    </message>
    <message>
        <source>ごく普通のテープでかわったところはない。カセットテープなのだからやっぱり、何か録音されているだろうが、聞く物がなければ・・・・</source>
        <translation>A perfectly ordinary tape, nothing odd about it. It&apos;s a cassette tape, so something must be recorded on it, but with nothing to play it on....</translation>
    </message>
    <message>
        <source>フロッピー</source>
        <translation>Floppy</translation>
    </message>
    <message>
        <source>ワープロ用のフロッピーだ。この部屋にもワープロがあるようだからそれを使えばこの内容が・・・・</source>
        <translation>A floppy for a word processor. There seems to be a word processor in this room too, so with that I might see what&apos;s on it....</translation>
    </message>
    <message>
        <source>えんぴつ</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>えんぴつ・・・・？まあ普通だったら何か言葉を書くための物だろう。</source>
        <translation>A pencil....? Well, normally it would be for writing words with.</translation>
    </message>
    <message>
        <source>なんじゃこりゃ</source>
        <translation>What on earth is this?</translation>
    </message>
    <message>
        <source>後ろにピンがあって、どうやら制服などにつける物らしいがいったいこれが何かに関係するのだろうか？</source>
        <translation>It has a pin on the back, so it seems to be something you wear on a uniform, but could it really have anything to do with anything?</translation>
    </message>
    <message>
        <source>１０えん</source>
        <translation>10 yen</translation>
    </message>
    <message>
        <source>らっきー！本物の１０円のようだ。（昭和５６年）もらっとこ</source>
        <translation>Lucky! Looks like a real 10-yen coin. (Showa 56, that&apos;s 1981) Finders keepers.</translation>
    </message>
    <message>
        <source>マッチ箱</source>
        <translation>Matchbox</translation>
    </message>
    <message>
        <source>マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）</source>
        <translation>Matches.... there really are matchsticks inside. Could come in handy. (Don&apos;t set the house on fire, OK?)</translation>
    </message>
    <message>
        <source>かぎ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>これはどうも机のカギらしい・・・。</source>
        <translation>This looks like the key to the desk....</translation>
    </message>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>？ひみつ</source>
        <translation>? It&apos;s a secret.</translation>
    </message>
    <message>
        <source>何かとても重要そうなカギだ。</source>
        <translation>A key that looks very important.</translation>
    </message>
    <message>
        <source>頭の四角いかぎ</source>
        <translation>key with a square head</translation>
    </message>
    <message>
        <source>頭の丸いかぎ</source>
        <translation>key with a round head</translation>
    </message>
</context>
<context>
    <name>ItemsWindow</name>
    <message>
        <source>持ち物</source>
        <translation>Belongings</translation>
    </message>
    <message>
        <source>上の物を</source>
        <translation>This item:</translation>
    </message>
    <message>
        <source>調べる</source>
        <translation>Examine</translation>
    </message>
    <message>
        <source>使う</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>コルバネ</source>
        <translation>Kolvane</translation>
    </message>
    <message>
        <source>見回す</source>
        <translation>Look around</translation>
    </message>
    <message>
        <source>持ち物</source>
        <translation>Belongings</translation>
    </message>
    <message>
        <source>メモ帳</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ｏ．Ｋ．</source>
        <translation>O.K.</translation>
    </message>
    <message>
        <source>部屋の次の眺めに向きを変えます（%1）</source>
        <translation>Turns to the next view of the room (%1)</translation>
    </message>
    <message>
        <source>持っている物を見ます（%1）</source>
        <translation>Shows what you carry (%1)</translation>
    </message>
    <message>
        <source>メモ帳を開きます（%1）</source>
        <translation>Opens the memo pad (%1)</translation>
    </message>
    <message>
        <source>ゲームを終えます（%1）</source>
        <translation>Ends the game (%1)</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>MemoPad</name>
    <message>
        <source>メモファイル「%1」を読み込めませんでした（%2）。
これまでのメモは表示されません。ファイルはそのまま残し、今回のメモは保存しません。</source>
        <translation>Could not read the memo file &quot;%1&quot; (%2).
Your earlier notes will not be shown. The file is left as it is, and the notes of this game will not be saved.</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>読み取りできません</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>%1 MB を超えています</source>
        <translation>it is over %1 MB</translation>
    </message>
</context>
<context>
    <name>MemoWindow</name>
    <message>
        <source>メモ帳</source>
        <translation>Memo pad</translation>
    </message>
    <message>
        <source>メモ帳を閉じる</source>
        <translation>Close the memo pad</translation>
    </message>
    <message>
        <source>日記帳</source>
        <translation>Memo pad</translation>
    </message>
    <message>
        <source>ファイルの書き込みに失敗しました</source>
        <translation>Could not write the memo file</translation>
    </message>
</context>
<context>
    <name>MessageLine</name>
    <message>
        <source>本当に終了しますか？</source>
        <translation>Do you really want to quit?</translation>
    </message>
    <message>
        <source>「見回す」を押して初めて下さい。</source>
        <translation>Press &quot;Look around&quot; to begin.</translation>
    </message>
</context>
<context>
    <name>OneGame</name>
    <message>
        <source>コルバネはすでに起動しています。
先に起動したウィンドウで続けて下さい。</source>
        <translation>Kolvane is already running.
Please carry on in the window that started first.</translation>
    </message>
    <message>
        <source>このフォルダのコルバネは、別のコンピュータ「%1」で起動しているようです。
そちらで起動していなければ、ファイル「%2」を削除してから起動し直して下さい。</source>
        <translation>Kolvane seems to be running from this folder on another computer, %1.
If it is not running there, delete the file %2 and start the game again.</translation>
    </message>
    <message>
        <source>「%1」はコルバネのロックファイルではないため、起動できません。
中を確かめてから削除し、起動し直して下さい。</source>
        <translation>%1 is not Kolvane&apos;s lock file, so the game cannot start.
Look inside it, delete it, and start the game again.</translation>
    </message>
    <message>
        <source>フォルダ「%1」に書き込めません。
このまま遊べますが、メモ帳は保存できません。</source>
        <translation>The folder %1 cannot be written to.
You can play on, but the memo pad cannot be saved.</translation>
    </message>
    <message>
        <source>このフォルダのコルバネは、別のユーザ「%1」が起動しているようです。
起動していなければ、そのユーザにファイル「%2」を削除してもらってから起動し直して下さい。</source>
        <translation>Kolvane seems to be running from this folder for another user, %1.
If it is not running, ask them to delete the file %2, then start the game again.</translation>
    </message>
</context>
<context>
    <name>PictureArea</name>
    <message>
        <source>画像ファイル「%1」を読み込めませんでした。
(%2)</source>
        <translation>Could not read the picture file &quot;%1&quot;.
(%2)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>連続した画素が絵の外にはみ出しています</source>
        <translation>a run goes past the picture</translation>
    </message>
    <message>
        <source>絵の行数より多くの行があります</source>
        <translation>more rows than the picture has</translation>
    </message>
    <message>
        <source>位置の飛び越しが絵の外に出ています</source>
        <translation>a jump goes past the picture</translation>
    </message>
    <message>
        <source>画素が絵の外にはみ出しています</source>
        <translation>pixels go past the picture</translation>
    </message>
    <message>
        <source>絵の途中でファイルが終わっています</source>
        <translation>the file ends before its picture does</translation>
    </message>
    <message>
        <source>BMP ファイルではありません</source>
        <translation>not a BMP file</translation>
    </message>
    <message>
        <source>ゲームの知らない種類のヘッダです</source>
        <translation>the header is of a kind the game does not know</translation>
    </message>
    <message>
        <source>ヘッダの途中でファイルが終わっています</source>
        <translation>the file ends inside its header</translation>
    </message>
    <message>
        <source>ヘッダの示す大きさがありえない値です</source>
        <translation>the header gives an impossible size</translation>
    </message>
    <message>
        <source>絵が %1 × %2 ピクセルあり、ゲームが表示する %3 × %4 ピクセルより大きいです</source>
        <translation>the picture is %1 x %2 pixels, larger than the %3 x %4 pixels the game shows</translation>
    </message>
    <message>
        <source>色の表がありえない大きさです</source>
        <translation>the colour table is impossibly large</translation>
    </message>
    <message>
        <source>色の表の途中でファイルが終わっています</source>
        <translation>the file ends inside its colour table</translation>
    </message>
    <message>
        <source>ヘッダがファイルの外を指しています</source>
        <translation>the header points outside the file</translation>
    </message>
    <message>
        <source>画素の始まりがヘッダか色の表の中を指しています</source>
        <translation>the pixels are said to start inside the header or colour table</translation>
    </message>
    <message>
        <source>ヘッダの中身が食い違っています</source>
        <translation>the header contradicts itself</translation>
    </message>
    <message>
        <source>Qt では読み取れませんでした</source>
        <translation>Qt could not decode it</translation>
    </message>
</context>
<context>
    <name>Scenes</name>
    <message>
        <source>まだ何も見えない。部屋は暗いままだ。</source>
        <translation>Nothing to see yet: the room is still dark.</translation>
    </message>
    <message>
        <source>窓のある壁の方を向いている。左の棚にオーディオとぬいぐるみと本、右に窓と低い戸棚があり、床には紙が何枚も散らばっている。</source>
        <translation>Facing the wall with the window. On the left a shelf holds the audio set, a teddy bear and books; on the right are the window and a low cupboard, and papers lie all over the floor.</translation>
    </message>
    <message>
        <source>机のある壁の方を向いている。左に時計とポスター、中ほどに電気スタンド、その右の本棚の下に机があり、床に紙が散らばっている。右の端にオーディオの棚が見える。</source>
        <translation>Facing the wall with the desk. On the left a clock and a poster, in the middle a floor lamp, to its right the desk under a bookshelf, and papers on the floor. The audio shelf shows at the right edge.</translation>
    </message>
    <message>
        <source>ドアのある壁の方を向いている。左に縦長のタンス、その右に服が掛けてあり、ベッドのそばに反射式ストーブと小さな金庫がある。右の奥にドアがある。</source>
        <translation>Facing the wall with the door. On the left a tall chest of drawers, then clothes on a rail; by the bed stand a heater and a small safe, and the door is at the back on the right.</translation>
    </message>
    <message>
        <source>低い戸棚の上。ＣＤとカセットテープとビデオテープが並び、右にメモ帳、左の奥に小さなカギがある。</source>
        <translation>On top of the low cupboard: CDs, a cassette tape and a video tape, a memo pad on the right and a small key at the back on the left.</translation>
    </message>
    <message>
        <source>オーディオの前。二つのスピーカーのあいだにチューナーとカセットデッキとＣＤプレーヤーがあり、下の段にはアルバムＣＤがぎっしり並んでいる。</source>
        <translation>In front of the audio set: a tuner, a cassette deck and a CD player between two speakers, and album CDs packed tight on the shelf below.</translation>
    </message>
    <message>
        <source>本棚の角。左に戸棚と本棚、その横にトマトジュースの缶、床に電話の子機があり、右の机にはワープロ、その下に鉛筆が落ちている。</source>
        <translation>The bookcase corner: on the left a bookcase on a cupboard with a can of tomato juice beside it and a cordless phone on the floor; on the right a word processor on a table, with a pencil lying below.</translation>
    </message>
    <message>
        <source>机の上。左に電気スタンドとペン立てとノート、右に三段の引き出しがあり、真ん中の段にはカギ穴がある。その前に小さなカギとカードと小箱、手前に白い紙が一枚ある。</source>
        <translation>On the desk: a lamp, a pen pot and notebooks on the left, and three drawers on the right, the middle one with a keyhole. In front of them lie a small key, a card and a little box, and nearer a blank sheet of paper.</translation>
    </message>
    <message>
        <source>床に散らばった紙のクローズアップ。紙の上にマッチ箱と１０円玉、右上に変な物、下の方にしみのついた紙がある。</source>
        <translation>Close up on the papers on the floor: a matchbox and a 10-yen coin lie on them, a strange thing at the top right, and a stained sheet near the bottom.</translation>
    </message>
    <message>
        <source>金庫の前。緑の金庫の左と右にダイヤル、そのあいだにカギ穴、上に取っ手がある。</source>
        <translation>In front of the safe: a green safe with a dial on the left and one on the right, a keyhole between them and a handle on top.</translation>
    </message>
    <message>
        <source>ワープロの前。大きな画面とキーボード、右に電源とフロッピードライブがあり、その上に紙が一枚貼ってある。</source>
        <translation>In front of the word processor: a big screen and a keyboard, on the right the power switch and the floppy drive, with a slip of paper stuck above them.</translation>
    </message>
    <message>
        <source>テープデッキのクローズアップ。停止、早送り、巻き戻し、再生の四つのボタンが並び、その下にカセットが入っている。</source>
        <translation>Close up on the tape deck: four buttons in a row, stop, fast forward, rewind and play, and the cassette in below them.</translation>
    </message>
    <message>
        <source>開けた引き出しの中。左に写真、奥に夜の家の絵の説明書、黒い小物、手前にフロッピー、右に「1990」と書かれたメモ帳がある。</source>
        <translation>Inside the opened drawer: a photo on the left, at the back a manual with a house at night on it, a small black thing, a floppy disk in front, and on the right a memo pad marked 1990.</translation>
    </message>
    <message>
        <source>金庫のふたが開いている。</source>
        <translation>The safe stands open, its lid raised.</translation>
    </message>
    <message>
        <source>後ろを振り向いた。椅子に座った人の背中が見える。左に小さなテレビ、右にギターがある。</source>
        <translation>Looking behind: a person sits on an office chair with their back to you, a small television on the left and a guitar on the right.</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>言語 (Language)</source>
        <translation>Language (言語)</translation>
    </message>
    <message>
        <source>デスクトップに合わせる</source>
        <translation>Same as the desktop</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>字幕を表示</source>
        <translation>Show captions</translation>
    </message>
    <message>
        <source>%1倍で表示</source>
        <translation>Zoom ×%1</translation>
    </message>
    <message>
        <source>全画面表示</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>クリックできる所をいつも表示（Ｈキーを押している間も表示）</source>
        <translation>Always outline what can be clicked (holding H outlines them too)</translation>
    </message>
    <message>
        <source>クリックできる所で指の形のカーソル</source>
        <translation>Pointing hand over what can be clicked</translation>
    </message>
    <message>
        <source>絵の説明を絵の上に表示</source>
        <translation>Describe each picture over it</translation>
    </message>
    <message>
        <source>%1：オン</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1：オフ</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>設定メニュー</source>
        <translation>Settings menu</translation>
    </message>
</context>
<context>
    <name>Spots</name>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>オーディオ</source>
        <translation>audio set</translation>
    </message>
    <message>
        <source>メモ帳</source>
        <translation>memo pad</translation>
    </message>
    <message>
        <source>雑誌</source>
        <translation>magazines</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>プリント</source>
        <translation>handouts</translation>
    </message>
    <message>
        <source>本棚</source>
        <translation>bookshelf</translation>
    </message>
    <message>
        <source>紙</source>
        <translation>paper</translation>
    </message>
    <message>
        <source>机</source>
        <translation>desk</translation>
    </message>
    <message>
        <source>宝が入っている物</source>
        <translation>treasure box</translation>
    </message>
    <message>
        <source>反射式ストーブ</source>
        <translation>kerosene heater</translation>
    </message>
    <message>
        <source>服</source>
        <translation>clothes</translation>
    </message>
    <message>
        <source>縦長のタンス</source>
        <translation>tall chest of drawers</translation>
    </message>
    <message>
        <source>シングルＣＤ</source>
        <translation>CD single</translation>
    </message>
    <message>
        <source>カセットテープ</source>
        <translation>cassette tape</translation>
    </message>
    <message>
        <source>ビデオテープ</source>
        <translation>videotape</translation>
    </message>
    <message>
        <source>カギ</source>
        <translation>key</translation>
    </message>
    <message>
        <source>ミュージック</source>
        <translation>music</translation>
    </message>
    <message>
        <source>カセット</source>
        <translation>cassette slot</translation>
    </message>
    <message>
        <source>アルバムＣＤ</source>
        <translation>album CDs</translation>
    </message>
    <message>
        <source>テープデッキ</source>
        <translation>tape deck</translation>
    </message>
    <message>
        <source>電話の子機</source>
        <translation>cordless phone</translation>
    </message>
    <message>
        <source>トマトジュースの缶</source>
        <translation>can of tomato juice</translation>
    </message>
    <message>
        <source>ワープロ</source>
        <translation>word processor</translation>
    </message>
    <message>
        <source>鉛筆</source>
        <translation>pencil</translation>
    </message>
    <message>
        <source>ノート</source>
        <translation>notebooks</translation>
    </message>
    <message>
        <source>引き出し</source>
        <translation>drawer</translation>
    </message>
    <message>
        <source>中学自習室</source>
        <translation>study room print</translation>
    </message>
    <message>
        <source>入っている物</source>
        <translation>contents</translation>
    </message>
    <message>
        <source>１０円</source>
        <translation>10-yen coin</translation>
    </message>
    <message>
        <source>マッチ</source>
        <translation>matches</translation>
    </message>
    <message>
        <source>乾いたあと</source>
        <translation>dried stain</translation>
    </message>
    <message>
        <source>変な物</source>
        <translation>odd thing</translation>
    </message>
    <message>
        <source>ダイヤル＜右＞</source>
        <translation>dial &lt;right&gt;</translation>
    </message>
    <message>
        <source>ダイヤル＜左＞</source>
        <translation>dial &lt;left&gt;</translation>
    </message>
    <message>
        <source>取っ手</source>
        <translation>handle</translation>
    </message>
    <message>
        <source>カギ穴</source>
        <translation>keyhole</translation>
    </message>
    <message>
        <source>フロッピー</source>
        <translation>floppy</translation>
    </message>
    <message>
        <source>電源</source>
        <translation>power switch</translation>
    </message>
    <message>
        <source>フロッピードライブ</source>
        <translation>floppy drive</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LOAD</translation>
    </message>
    <message>
        <source>停止ボタン</source>
        <translation>stop button</translation>
    </message>
    <message>
        <source>早送り</source>
        <translation>fast forward</translation>
    </message>
    <message>
        <source>巻き戻し</source>
        <translation>rewind</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>play</translation>
    </message>
    <message>
        <source>説明書</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>平成２年のメモ帳</source>
        <translation>memo pad from Heisei 2 (1990)</translation>
    </message>
    <message>
        <source>合成写真</source>
        <translation>trick photo</translation>
    </message>
    <message>
        <source>絵</source>
        <translation>picture</translation>
    </message>
</context>
<context>
    <name>VolumeMenu</name>
    <message>
        <source>音量：消音</source>
        <translation>Volume: muted</translation>
    </message>
    <message>
        <source>音量：%1%</source>
        <translation>Volume: %1%</translation>
    </message>
    <message>
        <source>音を消す</source>
        <translation>Mute</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>この説明を出して終わります。</source>
        <translation>Show this help and quit.</translation>
    </message>
    <message>
        <source>バージョンを出して終わります。</source>
        <translation>Show the version and quit.</translation>
    </message>
    <message>
        <source>一つの部屋を調べて金庫を開けるポイント・アンド・クリックのアドベンチャーゲーム。遊び方はゲームの中で F1 キーを押すと出ます。</source>
        <translation>A point-and-click adventure in one room: explore it and open the safe. Press F1 in the game to see how to play.</translation>
    </message>
    <message>
        <source>使い方: %1 [オプション]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>%1 で遊びます。選んだ言語は次からも使われます。</source>
        <translation>Play in %1, now and from now on.</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 か%2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>英語</source>
        <translation>English</translation>
    </message>
    <message>
        <source>全画面で始めます（ランチャーから始めるとき）。F11 か Esc で窓に戻ります。</source>
        <translation>Starts in fullscreen, for a launcher; F11 or Esc goes back to the window.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>設定ファイル %1 には Tolvane が読み取れる設定がありません。当面は既定値を使います。設定を保存するとき、このファイルは %1.damaged-&lt;日付と時刻&gt; として横に保管されます。</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>別のプログラムがロック ファイル %1 を %2 秒間ロックしていました。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>%1 はシンボリック リンクです。この場所には Tolvane のロック ファイルしか置けません。</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 はファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 はファイルではなく、パイプまたはデバイスです。</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>%1 を置くフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 には設定が含まれておらず、別の場所に移動することもできませんでした。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane はロック ファイルを使用できないため、既に実行中かどうかを判断できません。

%1

このまま起動します。2 つ同時に実行した場合は、最後に閉じた方の設定が残ります。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>設定を %1 に保存できませんでした。

%2

このセッションの設定は失われます。</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>設定に保存された週末 (%1) は有効な週末ではありません。設定の「営業日」で週末を選ぶまで、土曜日と日曜日を週末とします。</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>設定に保存されている祝日カレンダー (%1) は、このバージョンが知らないカレンダーです。[オプション] の [営業日] でカレンダーを選ぶまで、祝日カレンダーは使われません。</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>設定の一部の値は長すぎて読み戻せません。それぞれ、その設定が変更されるまでそのまま残されます:</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1: %2 バイト、先頭の %3 バイトを使用</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1: %2 バイト、読み取れる %3 バイトを超えるため使用しません</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>このカレンダーでは、この日付から 0100–9999 の範囲に営業日がありません。</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>設定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>前回の日付</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>自動コピー</translation>
    </message>
    <message>
        <source>True</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>False</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>%2年1月1日から%1週後</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>%2年1月1日から%1日後</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 週と %2 日</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>西暦100年1月1日から西暦9999年12月31日までの有効な日付を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>-9999 から 9999 までの数値を入力してください。</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>計算結果の日付が範囲外です。計算できるのは西暦100年1月1日から西暦9999年12月31日までの日付だけです。</translation>
    </message>
    <message>
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>西暦100年1月1日</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>西暦9999年12月31日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1 weekdays</source>
        <translation>営業日 %1 日</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>祝日ファイルを追加</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>祝日ファイル (*.txt *.ics);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>週末(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>祝日ファイル(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>追加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>外す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>終了日モードで営業日を数える(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 は週末</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>チェックした曜日は営業日になりません。少なくとも 1 日は営業日のままです</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>祝日ファイル</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>営業日にしない日付の一覧または iCalendar ファイル</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>祝日ファイルを選びます。読めないファイルは追加されません</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>祝日ファイルを一覧から外す</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>終了日モードで営業日を数える</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>開始日から終了日までの営業日数を 3 行目に表示します</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>営業日の設定を閉じます。変更はすべて反映済みです</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>選べる祝日ファイルは %1 個までです。</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>この祝日ファイルのパスは長すぎて保存できません:
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>この祝日ファイルは使用できません:
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>祝日ファイルなし: 週末以外はすべて営業日です。</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>選んだファイルを一覧から外します。ファイル自体は残ります</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>少なくとも週に 1 日は営業日のままです。</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>祝日ファイルに日付がありません。週末以外はすべて営業日です。</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>祝日: %1 日 (%2 ～ %3)。</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>今日以降、営業日に当たる祝日はありません。</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>営業日に当たる次の祝日: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>注意: %1 より後の祝日はファイルにありません。それ以降の日は営業日として数えます。</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>注意: %1 より前の祝日はファイルにありません。それ以前の日は営業日として数えます。</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>この祝日ファイルには日付がないため、日付を追加するまで営業日は変わりません:
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>祝日カレンダー(&amp;P)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>祝日カレンダー</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>祝日カレンダー: %1。</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>祝日ファイルの日付: %1 日 (%2 ～ %3)。</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>祝日ファイルの日付: なし。</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>今日以降、営業日に当たる休日はありません。</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>祝日ファイルから</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>営業日にしない国または地域の祝日。名前の一部を入力して検索し、Enter で選択します</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmGuilt</name>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>Web(&amp;W)</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? の作者:</translation>
    </message>
    <message>
        <source>About Tolvane</source>
        <translation>Tolvane について</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>作者のロゴ</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>ホームページを Web ブラウザーで開きます</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>ホームページ。Web ブラウザーで開きます</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>寄付のページを Web ブラウザーで開きます</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>このウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Web</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>既定の開始日</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>結果の日付形式</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>結果をクリップボードにコピー</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>前回の日付</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>短い形式</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>中間の形式</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>長い形式</translation>
    </message>
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>Tolvane の起動時にメイン ウィンドウが表示する開始日</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>結果行の日付の形式</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>計算のたびに結果行 1 をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>設定を閉じます。変更はすでに有効です</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>営業日(&amp;B)…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>営業日</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>営業日と終了日モードが数えるときの週末と祝日</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>祝日ファイルを読み込んでいます…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>既定の開始日のメニューを開きます</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>数え始める日付。Ctrl+; で今日の日付を入力し、Shift+F10 で既定の開始日のメニューを開きます</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>開始日に単位の数を加えます</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>加える単位の数。負の数はさかのぼります</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>数の単位: 時間、日、週、営業日、か月、四半期、年</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>開始日から終了日までの期間を測ります</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>測り終える日付。Ctrl+; で今日の日付を入力します</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>自動コピーのメニューを開きます。開始日の欄の外では Shift+F10</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 でこの行をコピー</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 でこの行をコピー</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 でこの行をコピー</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>結果を計算します</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>設定を開きます</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>Tolvane の作者を表示します</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>Tolvane を閉じます。Esc でも同じです</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>結果行 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>営業日カレンダーを使用できません:
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>営業日: 休日 %1、祝日ファイルなし。</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>営業日: 休日 %1、祝日は %2 から。</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>営業日: 休日 %1、祝日カレンダー %2、祝日ファイルなし。</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>営業日: 休日 %1、祝日カレンダー %2、祝日は %3 から。</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>週末なし</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>休日 %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>営業日: %1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the calendar line</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>CalendarNames</name>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>オーストリア</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>ベルギー</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>カナダ</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>チェコ</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>デンマーク</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>フィンランド</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>アイルランド</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>イタリア</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>ルクセンブルク</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>メキシコ</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>オランダ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>ニュージーランド</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>ノルウェー</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>ポーランド</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>ポルトガル</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>スペイン</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>スウェーデン</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>イギリス</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>アメリカ合衆国</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation>バーデン＝ヴュルテンベルク州</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>バイエルン州</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>ベルリン州</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>ブランデンブルク州</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>ブレーメン州</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>ハンブルク州</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>ヘッセン州</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>ニーダーザクセン州</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>メクレンブルク＝フォアポンメルン州</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>ノルトライン＝ヴェストファーレン州</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>ラインラント＝プファルツ州</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>ザールラント州</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>ザクセン州</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>ザクセン＝アンハルト州</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>シュレースヴィヒ＝ホルシュタイン州</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>テューリンゲン州</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>アルザス＝モゼル</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>イングランドおよびウェールズ</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>北アイルランド</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>スコットランド</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1・%2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>CalendarReadings</name>
    <message>
        <source>Australia</source>
        <extracomment>how the name is read, for sorting: kana for a name in kanji (日本: にほん); empty where the name itself sorts right</extracomment>
        <translation></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation></translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation></translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation></translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation></translation>
    </message>
    <message>
        <source>France</source>
        <translation></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation></translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>にほん</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation></translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation></translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation></translation>
    </message>
    <message>
        <source>United States</source>
        <translation>アメリカがっしゅうこく</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation></translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation></translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation></translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation></translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation></translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation></translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation></translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation></translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation></translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation></translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation></translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation></translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation></translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation></translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation></translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation></translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation></translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation></translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>きたアイルランド</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>HolidayMessages</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1 の %2 行目: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>このファイルは存在しません。</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>読み取る権限がありません。</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>フォルダー、パイプ、デバイスまたはソケットであり、ファイルではありません。</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>読み取れません (%1)。</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>64 MiB を超えています。祝日ファイルの上限は 64 MiB です。</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>UTF-16 のテキストとして保存されています。UTF-8 で保存してから、もう一度追加してください。</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>UTF-32 のテキストとして保存されています。UTF-8 で保存してから、もう一度追加してください。</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>ここでは iCalendar ファイルを読み取れません。iCalendar ライブラリ (%1) を読み込めません。</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>この行は 0100-01-01 から 9999-12-31 までの YYYY-MM-DD 形式の日付ではありません: %1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>カレンダーが完全ではありません。この行の BEGIN に対応する END がありません。</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>このプロパティの名前を読み取れません: %1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>このプロパティのパラメーターを読み取れません: %1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>このプロパティの値を読み取れません: %1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>この行を読み取れません: %1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>開始 (DTSTART) が有効な日付ではありません: %1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>除外日 (EXDATE) が有効な日付ではありません: %1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>追加日 (RDATE) が有効な日付または期間ではありません: %1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>追加期間 (RDATE) が始まる前に終わっています: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>繰り返しルール (RRULE) を読み取れません: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>繰り返しルール (RRULE) が 1 日より短い間隔で繰り返しますが、終日の予定ではできません: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>繰り返しルール (RRULE) の周期が 400 年を超え、1583 年から 2582 年の範囲を外れます: %1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>繰り返しルールの回数 (COUNT) が 2582 年を超えます: %1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>繰り返しルール (RRULE) がどの日にも当たらないため、この予定には日付がありません: %1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>この予定が置き換える回の日付 (RECURRENCE-ID) が有効な日付ではありません: %1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>この予定はある回とそれ以降のすべての回を置き換えています (RANGE)。これはここでは読み取れません。シリーズを 2 つに分けて保存し、ファイルをもう一度追加してください: %1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>予定の繰り返しが多すぎて時間内に展開できません。このルールで読み取りを中止しました: %1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>内容が多すぎて時間内に読み取れません。ここで読み取りを中止しました。</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>ここから始まる予定が 1 MiB を超えています。</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>この祝日ファイルには日付がありません。一覧には残りますが、何も変わりません:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>この祝日ファイルのパスには改行などの制御文字が含まれており、設定に保存できません:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>この祝日ファイルのパスは空白で始まるか終わっており、設定に保存できません:
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>この祝日ファイルのパスはそのままでは設定に保存できません:
%1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FrmTime</name>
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
        <translation>%2年の第%1週</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>%2年の%1日目</translation>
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
        <translation>平日</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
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
        <translation>戻る(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>Web(&amp;W)</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? の作者:</translation>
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
</context>
</TS>

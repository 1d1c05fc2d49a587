<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FrmTime</name>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>当前日期</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>上次选择</translation>
    </message>
    <message>
        <source>AutoClipCopy</source>
        <translation>自动复制</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Week %1 of year %2</source>
        <translation>%2年第%1周</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>%2年第%1天</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 weeks and %2 days</source>
        <translation>%1 周零 %2 天</translation>
    </message>
    <message>
        <source>Please enter a valid date between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>请输入公元 100 年 1 月 1 日至公元 9999 年 12 月 31 日之间的有效日期。</translation>
    </message>
    <message>
        <source>Please enter a number between -9999 and 9999</source>
        <translation>请输入 -9999 到 9999 之间的数字</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>抱歉，计算结果超出范围。只能计算公元 100 年 1 月 1 日至公元 9999 年 12 月 31 日之间的日期。</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>季度</translation>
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
        <translation>捐助(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Web site</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>Tolvane? was created by:</source>
        <translation>Tolvane? 的作者：</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmOpts</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Default start date</source>
        <translation>默认开始日期</translation>
    </message>
    <message>
        <source>Results date format</source>
        <translation>结果日期格式</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>将结果复制到剪贴板</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>当前日期</translation>
    </message>
    <message>
        <source>Last Selected</source>
        <translation>上次选择</translation>
    </message>
    <message>
        <source>Short date</source>
        <translation>短日期</translation>
    </message>
    <message>
        <source>Medium date</source>
        <translation>中日期</translation>
    </message>
    <message>
        <source>Long date</source>
        <translation>长日期</translation>
    </message>
</context>
</TS>

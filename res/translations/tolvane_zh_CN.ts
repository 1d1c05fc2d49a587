<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileMessages</name>
    <message>
        <source>The settings file %1 holds no settings Tolvane can read. The defaults are used for now; when the settings are saved, the file is kept beside them as %1.damaged-&lt;date and time&gt;.</source>
        <translation>设置文件 %1 中没有 Tolvane 能读取的设置。暂时使用默认值；保存设置时，该文件会以 %1.damaged-&lt;日期和时间&gt; 的名称保留在旁边。</translation>
    </message>
    <message>
        <source>Another program kept the lock file %1 locked for %2 seconds.</source>
        <translation>另一个程序将锁文件 %1 锁定了 %2 秒。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, where only a lock file of Tolvane belongs.</source>
        <translation>%1 是符号链接，而此处只应有 Tolvane 的锁文件。</translation>
    </message>
    <message>
        <source>%1 is a folder, where a file belongs.</source>
        <translation>%1 是文件夹，而此处应为文件。</translation>
    </message>
    <message>
        <source>%1 is a pipe or a device, where a file belongs.</source>
        <translation>%1 是管道或设备，而此处应为文件。</translation>
    </message>
    <message>
        <source>The folder for %1 cannot be made.</source>
        <translation>无法创建用于存放 %1 的文件夹。</translation>
    </message>
    <message>
        <source>%1 holds no settings and could not be moved aside.</source>
        <translation>%1 不包含任何设置，且无法将其移到别处。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Tolvane cannot tell whether it is already running: its lock file cannot be used.

%1

It starts anyway. If it runs twice, the settings of the one closed last are kept.</source>
        <translation>Tolvane 无法使用其锁文件，因此无法判断自身是否已在运行。

%1

程序仍将启动。如果同时运行了两个，将保留最后关闭的那个的设置。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

The settings of this session are lost.</source>
        <translation>无法将设置保存到 %1。

%2

本次会话的设置将丢失。</translation>
    </message>
</context>
<context>
    <name>RunMain</name>
    <message>
        <source>The weekend kept in the settings (%1) names no days off of a week. Saturday and Sunday are used until a weekend is chosen under Options, Business days.</source>
        <translation>设置中保存的周末（%1）没有指明一周中的休息日。在“选项”的“工作日”中选择周末之前，以周六和周日为周末。</translation>
    </message>
    <message>
        <source>The public holidays kept in the settings (%1) name no calendar this version knows. No public holidays are used until a calendar is chosen under Options, Business days.</source>
        <translation>设置中保存的法定节假日（%1）不是此版本已知的日历。在“选项”的“工作日”中选择日历之前，不使用法定节假日。</translation>
    </message>
    <message>
        <source>Some values in the settings are too long to be read back. Each is left as it is until its setting is changed:</source>
        <translation>设置中的某些值太长，无法读回。每个值都保持原样，直到其设置被更改：</translation>
    </message>
    <message>
        <source>%1: %2 bytes, of which the first %3 are used</source>
        <translation>%1：%2 字节，使用其前 %3 字节</translation>
    </message>
    <message>
        <source>%1: %2 bytes, more than the %3 that can be read; not used</source>
        <translation>%1：%2 字节，超过可读取的 %3 字节；未使用</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>There is no business day from this date within 0100–9999 on this calendar.</source>
        <translation>在此日历中，从该日期起在 0100–9999 范围内没有工作日。</translation>
    </message>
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
        <translation>%2年1月1日后%1周</translation>
    </message>
    <message>
        <source>Day %1 of year %2</source>
        <translation>%2年1月1日后%1天</translation>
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
        <translation>请输入 -9999 到 9999 之间的数字。</translation>
    </message>
    <message>
        <source>Sorry, the resulting date is out of range.  I can only calculate dates between January 1, 100 A.D. and December 31, 9999 A.D.</source>
        <translation>抱歉，计算结果超出范围。只能计算公元 100 年 1 月 1 日至公元 9999 年 12 月 31 日之间的日期。</translation>
    </message>
    <message>
        <source>January 1, 100 A.D.</source>
        <extracomment>the first date as the date and range messages write it, word for word</extracomment>
        <translation>公元 100 年 1 月 1 日</translation>
    </message>
    <message>
        <source>December 31, 9999 A.D.</source>
        <extracomment>the last date as the date and range messages write it, word for word</extracomment>
        <translation>公元 9999 年 12 月 31 日</translation>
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
        <translation>个月</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>季度</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1 weekdays</source>
        <translation>%1 个工作日</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmBizDays</name>
    <message>
        <source>Business days</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Add a holiday file</source>
        <translation>添加节假日文件</translation>
    </message>
    <message>
        <source>Holiday files (*.txt *.ics);;All files (*)</source>
        <translation>节假日文件 (*.txt *.ics);;所有文件 (*)</translation>
    </message>
    <message>
        <source>&amp;Weekend</source>
        <translation>周末(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Holiday files</source>
        <translation>节假日文件(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>添加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Count business days in End Date mode</source>
        <translation>在结束日期模式下计算工作日(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>%1 is a weekend day</source>
        <translation>%1 是周末</translation>
    </message>
    <message>
        <source>Ticked days are no business days; one day at least stays a business day</source>
        <translation>勾选的日子不是工作日；至少保留一天为工作日</translation>
    </message>
    <message>
        <source>Holiday files</source>
        <translation>节假日文件</translation>
    </message>
    <message>
        <source>Lists of dates or iCalendar files whose days are no business days</source>
        <translation>其中日期不算工作日的日期列表或 iCalendar 文件</translation>
    </message>
    <message>
        <source>Chooses a file of holidays; a file that cannot be read is refused</source>
        <translation>选择节假日文件；无法读取的文件会被拒绝</translation>
    </message>
    <message>
        <source>Remove the holiday file</source>
        <translation>从列表中移除节假日文件</translation>
    </message>
    <message>
        <source>Count business days in End Date mode</source>
        <translation>在结束日期模式下计算工作日</translation>
    </message>
    <message>
        <source>Adds a third result line with the business days from the start to the end</source>
        <translation>添加第三行结果，显示从开始到结束的工作日数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Closes the business days; every change is already in effect</source>
        <translation>关闭工作日设置；所有更改均已生效</translation>
    </message>
    <message>
        <source>At most %1 holiday files can be chosen.</source>
        <translation>最多可选择 %1 个节假日文件。</translation>
    </message>
    <message>
        <source>The path of this holiday file is too long to be kept:
%1</source>
        <translation>此节假日文件的路径太长，无法保存：
%1</translation>
    </message>
    <message>
        <source>This holiday file cannot be used:
%1</source>
        <translation>无法使用此节假日文件：
%1</translation>
    </message>
    <message>
        <source>No holiday files: every day but the weekend is a business day.</source>
        <translation>没有节假日文件：除周末外每天都是工作日。</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>Takes the selected file off the list; the file itself stays</source>
        <translation>将所选文件从列表中移除；文件本身保留</translation>
    </message>
    <message>
        <source>One day of the week at least stays a business day.</source>
        <translation>每周至少要保留一天工作日。</translation>
    </message>
    <message>
        <source>The holiday files hold no dates: every day but the weekend is a business day.</source>
        <translation>节假日文件中没有日期：除周末外每天都是工作日。</translation>
    </message>
    <message>
        <source>Holidays: %1, from %2 to %3.</source>
        <translation>节假日：%1 天，从 %2 到 %3。</translation>
    </message>
    <message>
        <source>None of them falls on a business day from today on.</source>
        <translation>从今天起，没有节假日落在工作日。</translation>
    </message>
    <message>
        <source>Next on a business day: %1</source>
        <translation>接下来落在工作日的：%1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between dates in a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays after %1; later days count as business days.</source>
        <translation>注意：文件中没有 %1 之后的节假日；之后的日子按工作日计算。</translation>
    </message>
    <message>
        <source>Warning: the files hold no holidays before %1; earlier days count as business days.</source>
        <translation>注意：文件中没有 %1 之前的节假日；之前的日子按工作日计算。</translation>
    </message>
    <message>
        <source>This holiday file holds no dates, so it changes no business day until dates are added to it:
%1</source>
        <translation>此节假日文件中没有日期，在添加日期之前不会改变任何工作日：
%1</translation>
    </message>
    <message>
        <source>&amp;Public holidays</source>
        <translation>法定节假日(&amp;P)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Public holidays</source>
        <translation>法定节假日</translation>
    </message>
    <message>
        <source>Public holidays: %1.</source>
        <translation>法定节假日：%1。</translation>
    </message>
    <message>
        <source>Dates in the holiday files: %1, from %2 to %3.</source>
        <translation>节假日文件中的日期：%1 天，从 %2 到 %3。</translation>
    </message>
    <message>
        <source>Dates in the holiday files: none.</source>
        <translation>节假日文件中的日期：无。</translation>
    </message>
    <message>
        <source>No day off falls on a business day from today on.</source>
        <translation>从今天起，没有休息日落在工作日。</translation>
    </message>
    <message>
        <source>from a holiday file</source>
        <translation>来自节假日文件</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a holiday's name and its date</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The public holidays of a country or region, which are no business days; type any word of its name to find it, Enter to choose it</source>
        <translation>某个国家或地区的法定节假日，这些日子不算工作日；输入名称中的任意词可查找，按 Enter 选择</translation>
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
    <message>
        <source>About Tolvane</source>
        <translation>关于 Tolvane</translation>
    </message>
    <message>
        <source>Maker's logo</source>
        <translation>作者标志</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>在浏览器中打开主页</translation>
    </message>
    <message>
        <source>The home page; opens it in the web browser</source>
        <translation>主页；在浏览器中打开</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐助</translation>
    </message>
    <message>
        <source>Opens the donation page in the web browser</source>
        <translation>在浏览器中打开捐助页面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>网站</translation>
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
    <message>
        <source>The start date the main window shows when Tolvane starts</source>
        <translation>Tolvane 启动时主窗口显示的开始日期</translation>
    </message>
    <message>
        <source>The form of the dates in the result lines</source>
        <translation>结果行中日期的格式</translation>
    </message>
    <message>
        <source>Puts result line 1 on the clipboard after each calculation</source>
        <translation>每次计算后将结果行 1 复制到剪贴板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Closes the options; every change is already in effect</source>
        <translation>关闭选项；所有更改均已生效</translation>
    </message>
    <message>
        <source>&amp;Business days…</source>
        <translation>工作日(&amp;B)…</translation>
    </message>
    <message>
        <source>Business days</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>The weekend and the holidays that Weekdays and End Date mode count by</source>
        <translation>工作日单位和结束日期模式计数所依据的周末和节假日</translation>
    </message>
</context>
<context>
    <name>tolvane::FrmTime</name>
    <message>
        <source>Reading the holiday files…</source>
        <translation>正在读取节假日文件…</translation>
    </message>
    <message>
        <source>Opens the default start date menu</source>
        <translation>打开默认开始日期菜单</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>The date to count from. Ctrl+; puts in today's date; Shift+F10 opens the default start date menu</source>
        <translation>从此日期开始计数。Ctrl+; 填入今天的日期；Shift+F10 打开默认开始日期菜单</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Adds the count of units to the start date</source>
        <translation>将若干单位加到开始日期上</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>How many units to add; a negative count goes back</source>
        <translation>要加上的单位数；负数表示向前推算</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Unit of the count: hours, days, weeks, weekdays, months, quarters or years</source>
        <translation>数量的单位：小时、天、周、工作日、个月、季度或年</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Measures the time from the start date to the end date</source>
        <translation>计算从开始日期到结束日期的时间</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>The date to measure to. Ctrl+; puts in today's date</source>
        <translation>计算到此日期为止。Ctrl+; 填入今天的日期</translation>
    </message>
    <message>
        <source>Opens the automatic copy menu; Shift+F10 outside the start date field</source>
        <translation>打开自动复制菜单；在开始日期栏之外按 Shift+F10</translation>
    </message>
    <message>
        <source>Ctrl+1 copies this line</source>
        <translation>Ctrl+1 复制此行</translation>
    </message>
    <message>
        <source>Ctrl+2 copies this line</source>
        <translation>Ctrl+2 复制此行</translation>
    </message>
    <message>
        <source>Ctrl+3 copies this line</source>
        <translation>Ctrl+3 复制此行</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Calculates the results</source>
        <translation>计算结果</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Opens the options</source>
        <translation>打开选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tells who made Tolvane</source>
        <translation>显示 Tolvane 的作者</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Closes Tolvane; Esc does the same</source>
        <translation>关闭 Tolvane；按 Esc 效果相同</translation>
    </message>
    <message>
        <source>Result line %1</source>
        <translation>结果行 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The business calendar cannot be used:
%1</source>
        <translation>无法使用工作日日历：
%1</translation>
    </message>
    <message>
        <source>no day</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Business days: %1 off; no holiday files.</source>
        <translation>工作日：休息日 %1；无节假日文件。</translation>
    </message>
    <message>
        <source>Business days: %1 off; holidays from %2.</source>
        <translation>工作日：休息日 %1；节假日来自 %2。</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; no holiday files.</source>
        <translation>工作日：休息日 %1；法定节假日 %2；无节假日文件。</translation>
    </message>
    <message>
        <source>Business days: %1 off; public holidays of %2; holidays from %3.</source>
        <translation>工作日：休息日 %1；法定节假日 %2；节假日来自 %3。</translation>
    </message>
    <message>
        <source>no weekend</source>
        <translation>无周末</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>the days of the weekend</comment>
        <translation>休息日 %1</translation>
    </message>
    <message>
        <source>Business days: %1</source>
        <comment>the calendar the Weekdays unit counts by</comment>
        <translation>工作日：%1</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the calendar line</comment>
        <translation>；</translation>
    </message>
</context>
<context>
    <name>CalendarNames</name>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奥地利</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利时</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>捷克</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麦</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬兰</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>爱尔兰</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>意大利</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>卢森堡</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Baden-Württemberg</source>
        <translation>巴登-符腾堡州</translation>
    </message>
    <message>
        <source>Bavaria</source>
        <translation>巴伐利亚州</translation>
    </message>
    <message>
        <source>Berlin</source>
        <translation>柏林州</translation>
    </message>
    <message>
        <source>Brandenburg</source>
        <translation>勃兰登堡州</translation>
    </message>
    <message>
        <source>Bremen</source>
        <translation>不来梅州</translation>
    </message>
    <message>
        <source>Hamburg</source>
        <translation>汉堡州</translation>
    </message>
    <message>
        <source>Hesse</source>
        <translation>黑森州</translation>
    </message>
    <message>
        <source>Lower Saxony</source>
        <translation>下萨克森州</translation>
    </message>
    <message>
        <source>Mecklenburg-Vorpommern</source>
        <translation>梅克伦堡-前波莫瑞州</translation>
    </message>
    <message>
        <source>North Rhine-Westphalia</source>
        <translation>北莱茵-威斯特法伦州</translation>
    </message>
    <message>
        <source>Rhineland-Palatinate</source>
        <translation>莱茵兰-普法尔茨州</translation>
    </message>
    <message>
        <source>Saarland</source>
        <translation>萨尔州</translation>
    </message>
    <message>
        <source>Saxony</source>
        <translation>萨克森州</translation>
    </message>
    <message>
        <source>Saxony-Anhalt</source>
        <translation>萨克森-安哈尔特州</translation>
    </message>
    <message>
        <source>Schleswig-Holstein</source>
        <translation>石勒苏益格-荷尔斯泰因州</translation>
    </message>
    <message>
        <source>Thuringia</source>
        <translation>图林根州</translation>
    </message>
    <message>
        <source>Alsace-Moselle</source>
        <translation>阿尔萨斯-摩泽尔</translation>
    </message>
    <message>
        <source>England and Wales</source>
        <translation>英格兰和威尔士</translation>
    </message>
    <message>
        <source>Northern Ireland</source>
        <translation>北爱尔兰</translation>
    </message>
    <message>
        <source>Scotland</source>
        <translation>苏格兰</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>a country and one of its regions</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>the language of this catalogue as a locale name (de, pt_BR, ja): the calendar names sort by its rules</extracomment>
        <translation>zh_CN</translation>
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
        <translation></translation>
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
        <translation></translation>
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
        <translation></translation>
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
        <translation>%1 第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>您没有读取它的权限。</translation>
    </message>
    <message>
        <source>it is a folder, a pipe, a device or a socket, not a file.</source>
        <translation>这是文件夹、管道、设备或套接字，而不是文件。</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>无法读取（%1）。</translation>
    </message>
    <message>
        <source>it is larger than 64 MiB, the most a holiday file may hold.</source>
        <translation>超过 64 MiB，这是节假日文件的上限。</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text. Save it as UTF-8 and add it again.</source>
        <translation>它以 UTF-16 文本保存。请另存为 UTF-8 后重新添加。</translation>
    </message>
    <message>
        <source>it is saved as UTF-32 text. Save it as UTF-8 and add it again.</source>
        <translation>它以 UTF-32 文本保存。请另存为 UTF-8 后重新添加。</translation>
    </message>
    <message>
        <source>iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.</source>
        <translation>此处无法读取 iCalendar 文件：无法加载 iCalendar 库（%1）。</translation>
    </message>
    <message>
        <source>this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1</source>
        <translation>此行不是 0100-01-01 至 9999-12-31 之间、格式为 YYYY-MM-DD 的日期：%1</translation>
    </message>
    <message>
        <source>the calendar is not complete: the BEGIN on this line has no END.</source>
        <translation>日历不完整：此行的 BEGIN 没有对应的 END。</translation>
    </message>
    <message>
        <source>the name of this property cannot be read: %1</source>
        <translation>无法读取此属性的名称：%1</translation>
    </message>
    <message>
        <source>a parameter of this property cannot be read: %1</source>
        <translation>无法读取此属性的某个参数：%1</translation>
    </message>
    <message>
        <source>the value of this property cannot be read: %1</source>
        <translation>无法读取此属性的值：%1</translation>
    </message>
    <message>
        <source>this line cannot be read: %1</source>
        <translation>无法读取此行：%1</translation>
    </message>
    <message>
        <source>the start (DTSTART) is not a valid date: %1</source>
        <translation>开始日期（DTSTART）不是有效日期：%1</translation>
    </message>
    <message>
        <source>an excluded date (EXDATE) is not a valid date: %1</source>
        <translation>排除日期（EXDATE）不是有效日期：%1</translation>
    </message>
    <message>
        <source>an added date (RDATE) is not a valid date or period: %1</source>
        <translation>附加日期（RDATE）不是有效的日期或时段：%1</translation>
    </message>
    <message>
        <source>an added period (RDATE) ends before it starts: %1</source>
        <translation>附加时段（RDATE）在开始之前就结束了：%1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) cannot be read: %1</source>
        <translation>无法读取重复规则（RRULE）：%1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1</source>
        <translation>重复规则（RRULE）比每天更频繁，而全天事件不能这样重复：%1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1</source>
        <translation>重复规则（RRULE）的周期超过 400 年，并超出 1583 至 2582 年的范围：%1</translation>
    </message>
    <message>
        <source>the repeat rule&apos;s COUNT reaches past the year 2582: %1</source>
        <translation>重复规则的次数（COUNT）超出了 2582 年：%1</translation>
    </message>
    <message>
        <source>the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1</source>
        <translation>重复规则（RRULE）不落在任何一天，因此该事件没有日期：%1</translation>
    </message>
    <message>
        <source>the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1</source>
        <translation>此事件所替换的那次重复的日期（RECURRENCE-ID）不是有效日期：%1</translation>
    </message>
    <message>
        <source>this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1</source>
        <translation>此事件替换了某次重复及其后的所有重复（RANGE），此处不读取这种写法。请将该系列另存为两个系列，然后重新添加文件：%1</translation>
    </message>
    <message>
        <source>its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1</source>
        <translation>事件重复得太频繁、方式太多，无法及时展开；读取在此规则处停止：%1</translation>
    </message>
    <message>
        <source>it holds too much to be read in time; reading stopped here.</source>
        <translation>内容太多，无法及时读取；读取在此处停止。</translation>
    </message>
    <message>
        <source>the event that begins here is larger than 1 MiB.</source>
        <translation>从此处开始的事件超过 1 MiB。</translation>
    </message>
    <message>
        <source>This holiday file holds no dates; it is kept in the list, but changes nothing:
%1</source>
        <translation>此节假日文件不含任何日期；它会保留在列表中，但不产生任何影响：
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file holds a line break or another control character, which the settings cannot keep:
%1</source>
        <translation>此节假日文件的路径包含换行符或其他控制字符，设置无法保存：
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file begins or ends with a space, which the settings cannot keep:
%1</source>
        <translation>此节假日文件的路径以空格开头或结尾，设置无法保存：
%1</translation>
    </message>
    <message>
        <source>The path of this holiday file cannot be kept in the settings as it is:
%1</source>
        <translation>此节假日文件的路径无法按原样保存在设置中：
%1</translation>
    </message>
</context>
</TS>

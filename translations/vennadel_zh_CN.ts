<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Some settings in the configuration file were ignored.</source>
        <translation>配置文件中的部分设置已被忽略。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>打开配置文件</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>The operation was stopped.</source>
        <translation>操作已停止。</translation>
    </message>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>无法完成该操作。</translation>
    </message>
    <message>
        <source>“%@”: %@.</source>
        <translation>“%@”：%@。</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左方向</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右方向</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下方向</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>The super key “%@” isn&apos;t made of cmd, option, ctrl and shift; option (%@) is used instead.</source>
        <translation>super 键“%@”不是由 cmd、option、ctrl 和 shift 组成的，已改用 option（%@）。</translation>
    </message>
    <message>
        <source>“%@” in “bindings” is neither a window action nor a panel command.</source>
        <translation>“bindings”中的“%@”既不是窗口操作，也不是面板命令。</translation>
    </message>
    <message>
        <source>The key “%@” of “%@” was ignored: %@.</source>
        <translation>已忽略“%2$@”的按键“%1$@”：%3$@。</translation>
    </message>
    <message>
        <source>%@ is bound to more than one action (%@); only “%@” gets it.</source>
        <translation>%@ 被绑定到多个操作（%@），只有“%@”会使用它。</translation>
    </message>
    <message>
        <source>a modifier is missing between two “+”</source>
        <translation>两个“+”之间缺少修饰键</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t a modifier</source>
        <translation>“%@”不是修饰键</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t a key</source>
        <translation>“%@”不是按键</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>文本为空</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zero bytes</source>
        <translation>零字节</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message>
        <source>%@ bytes</source>
        <translation>%@ 字节</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>The favorites file “%@” can&apos;t be read and was left as it is.</source>
        <translation>无法读取收藏文件“%@”，已保持原样。</translation>
    </message>
    <message>
        <source>“%@” is not a regular file and was not read.</source>
        <translation>“%@”不是普通文件，未读取。</translation>
    </message>
    <message>
        <source>a toolbar tool must be an object</source>
        <translation>工具栏工具必须是对象</translation>
    </message>
    <message>
        <source>“name” must be a text that is not empty</source>
        <translation>“name”必须是非空文本</translation>
    </message>
    <message>
        <source>“app” must be a text that is not empty</source>
        <translation>“app”必须是非空文本</translation>
    </message>
    <message>
        <source>“symbol” must be a text</source>
        <translation>“symbol”必须是文本</translation>
    </message>
    <message>
        <source>“opens” must be “folder” or “selection”</source>
        <translation>“opens”必须是“folder”或“selection”</translation>
    </message>
    <message>
        <source>a user command must be an object</source>
        <translation>用户命令必须是对象</translation>
    </message>
    <message>
        <source>“command” must be a text</source>
        <translation>“command”必须是文本</translation>
    </message>
    <message>
        <source>“key” must be a text</source>
        <translation>“key”必须是文本</translation>
    </message>
    <message>
        <source>“runsIn” must be “terminal” or “background”</source>
        <translation>“runsIn”必须是“terminal”或“background”</translation>
    </message>
    <message>
        <source>“%@” was ignored: %@.</source>
        <translation>已忽略“%@”：%@。</translation>
    </message>
    <message>
        <source>it must be true or false</source>
        <translation>值必须是 true 或 false</translation>
    </message>
    <message>
        <source>it must be a text in double quotes</source>
        <translation>值必须是双引号中的文本</translation>
    </message>
    <message>
        <source>it must be a number</source>
        <translation>值必须是数字</translation>
    </message>
    <message>
        <source>it must be a number, %@ or more</source>
        <translation>值必须是不小于 %@ 的数字</translation>
    </message>
    <message>
        <source>it must be a number from %@ to %@</source>
        <translation>值必须是 %@ 到 %@ 之间的数字</translation>
    </message>
    <message>
        <source>it must be a colour such as “#89b4fa”</source>
        <translation>值必须是颜色，例如“#89b4fa”</translation>
    </message>
    <message>
        <source>it must be one of %@</source>
        <translation>值必须是以下之一：%@</translation>
    </message>
    <message>
        <source>it must be a number above 0 and below 1</source>
        <translation>值必须是大于 0 且小于 1 的数字</translation>
    </message>
    <message>
        <source>it must be a whole number</source>
        <translation>值必须是整数</translation>
    </message>
    <message>
        <source>it must be an object with the numbers “inner” and “outer”, 0 or more</source>
        <translation>值必须是包含数字“inner”和“outer”的对象，且均不小于 0</translation>
    </message>
    <message>
        <source>it must be a list of column names</source>
        <translation>值必须是列名列表</translation>
    </message>
    <message>
        <source>The column %@ in “columns” was ignored: the columns are %@.</source>
        <translation>已忽略“columns”中的列 %@：可用的列为 %@。</translation>
    </message>
    <message>
        <source>it must be an object of action and command names, each with a list of keys</source>
        <translation>值必须是由操作名和命令名组成的对象，每项对应一个按键列表</translation>
    </message>
    <message>
        <source>The keys of “%@” in “bindings” were ignored: they must be a list of texts such as [&quot;super+return&quot;].</source>
        <translation>已忽略“bindings”中“%@”的按键：它们必须是文本列表，例如 [&quot;super+return&quot;]。</translation>
    </message>
    <message>
        <source>it must be a list of tools</source>
        <translation>值必须是工具列表</translation>
    </message>
    <message>
        <source>Tool %lld in “toolbarTools” was ignored: %@.</source>
        <translation>已忽略“toolbarTools”中的工具 %lld：%@。</translation>
    </message>
    <message>
        <source>it must be a list of commands</source>
        <translation>值必须是命令列表</translation>
    </message>
    <message>
        <source>Command %lld in “userCommands” was ignored: %@.</source>
        <translation>已忽略“userCommands”中的命令 %lld：%@。</translation>
    </message>
    <message>
        <source>The file isn&apos;t valid JSON (%@, line %lld).</source>
        <translation>该文件不是有效的 JSON（%@，第 %lld 行）。</translation>
    </message>
    <message>
        <source>The file doesn&apos;t hold a JSON object.</source>
        <translation>该文件不包含 JSON 对象。</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be changed because it isn&apos;t in the correct format.</source>
        <translation>无法更改该文件，因为它的格式不正确。</translation>
    </message>
    <message>
        <source>The theme “%@” isn&apos;t known; the themes are none, %@.</source>
        <translation>未知的主题“%@”；可用的主题有 none、%@。</translation>
    </message>
    <message>
        <source>The key “%@” of the command “%@” was ignored: %@.</source>
        <translation>已忽略命令“%2$@”的按键“%1$@”：%3$@。</translation>
    </message>
    <message>
        <source>The key %@ of the command “%@” was ignored: it belongs to “%@”.</source>
        <translation>已忽略命令“%2$@”的按键 %1$@：它已属于“%3$@”。</translation>
    </message>
    <message>
        <source>The key %@ of the command “%@” was ignored: the command “%@” has it.</source>
        <translation>已忽略命令“%2$@”的按键 %1$@：命令“%3$@”已在使用它。</translation>
    </message>
    <message>
        <source>unknown format or damaged file</source>
        <translation>未知格式或文件已损坏</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be read: %@</source>
        <translation>无法读取“%@”：%@</translation>
    </message>
    <message>
        <source>“%@” is protected by a password, which Vennadel doesn&apos;t support yet.</source>
        <translation>“%@”受密码保护，Vennadel 目前尚不支持。</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t in the archive any more.</source>
        <translation>“%@”已不在压缩包中。</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: Vennadel can&apos;t write %@ archives, only zip, 7z, tar and cpio.</source>
        <translation>无法更新“%@”：Vennadel 无法写入 %@ 压缩包，只能写入 zip、7z、tar 和 cpio。</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be written: %@</source>
        <translation>无法写入“%@”：%@</translation>
    </message>
    <message>
        <source>“%@” doesn&apos;t exist.</source>
        <translation>“%@”不存在。</translation>
    </message>
    <message>
        <source>The server is missing.</source>
        <translation>缺少服务器。</translation>
    </message>
    <message>
        <source>The server can&apos;t contain spaces or slashes.</source>
        <translation>服务器不能包含空格或斜杠。</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535.</source>
        <translation>端口必须介于 1 到 65535 之间。</translation>
    </message>
    <message>
        <source>The address isn&apos;t valid.</source>
        <translation>地址无效。</translation>
    </message>
    <message>
        <source>cannot keep the damaged file %@</source>
        <translation>无法保留已损坏的文件 %@</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>卷</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>“%@” wasn&apos;t deleted: it holds items that were added after the deletion began, or another volume is mounted in it.</source>
        <translation>未删除“%@”：其中含有删除开始后添加的项目，或其中挂载了其他卷。</translation>
    </message>
    <message>
        <source>“%@” changed after the deletion began and was left alone.</source>
        <translation>“%@”在删除开始后发生了变化，已保持不动。</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be copied or moved into itself.</source>
        <translation>无法将“%@”复制或移动到其自身中。</translation>
    </message>
    <message>
        <source>“%@” is not a valid name.</source>
        <translation>“%@”不是有效的名称。</translation>
    </message>
    <message>
        <source>An item named “%@” already exists.</source>
        <translation>名为“%@”的项目已存在。</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be replaced: it is the item being placed there, or holds it.</source>
        <translation>无法替换“%@”：它就是要放到该处的项目，或包含该项目。</translation>
    </message>
    <message>
        <source>“%@” was left under the hidden name “%@”.</source>
        <translation>“%@”以隐藏名称“%@”保留了下来。</translation>
    </message>
    <message>
        <source>“%@” was copied to “%@”, but the original couldn&apos;t be removed: %@</source>
        <translation>“%@”已复制到“%@”，但无法移除原项目：%@</translation>
    </message>
    <message>
        <source>“%@” couldn&apos;t be copied: %@.</source>
        <translation>无法复制“%@”：%@。</translation>
    </message>
    <message>
        <source>The copy of “%@” isn&apos;t the same as the original. It was removed.</source>
        <translation>“%@”的复制与原件不一致，已将其移除。</translation>
    </message>
    <message>
        <source>%@/s</source>
        <translation>%@/秒</translation>
    </message>
    <message>
        <source>%@ · %@ left</source>
        <translation>%@ · 剩余 %@</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>“%@”</translation>
    </message>
    <message>
        <source>%lld items</source>
        <translation>%lld 个项目</translation>
    </message>
    <message>
        <source>Copying %@ to %@</source>
        <translation>正在将 %@ 复制到 %@</translation>
    </message>
    <message>
        <source>Moving %@ to %@</source>
        <translation>正在将 %@ 移动到 %@</translation>
    </message>
    <message>
        <source>Extracting %@ to %@</source>
        <translation>正在将 %@ 解压到 %@</translation>
    </message>
    <message>
        <source>Deleting %@ from %@</source>
        <translation>正在从 %2$@ 删除 %1$@</translation>
    </message>
    <message>
        <source>Looking for items…</source>
        <translation>正在查找项目…</translation>
    </message>
    <message>
        <source>Looking for items… %@ found</source>
        <translation>正在查找项目… 已找到 %@ 个</translation>
    </message>
    <message>
        <source>%@ of %@ items</source>
        <translation>%@ / %@ 个项目</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>Paused, waiting</source>
        <translation>已暂停，正在等待</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>正在等待</translation>
    </message>
    <message>
        <source>The network went away, trying again (%lld)…</source>
        <translation>网络已断开，正在重试（%lld）…</translation>
    </message>
    <message>
        <source>Checking the copy of %@</source>
        <translation>正在检查 %@ 的复制</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>已暂停 · %@</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be moved to the Trash: its volume has none.</source>
        <translation>无法将“%@”移到回收站：其所在的卷没有回收站。</translation>
    </message>
    <message>
        <source>It isn&apos;t there any more.</source>
        <translation>它已不在那里。</translation>
    </message>
    <message>
        <source>“%@” is another item now, so it was left where it is.</source>
        <translation>“%@”现在已是另一个项目，因此保留在原处。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t empty any more, so it was left where it is.</source>
        <translation>“%@”已不再为空，因此保留在原处。</translation>
    </message>
    <message>
        <source>Linux can&apos;t change the creation date of an item.</source>
        <translation>Linux 无法更改项目的创建日期。</translation>
    </message>
    <message>
        <source>This file flag doesn&apos;t exist on Linux.</source>
        <translation>Linux 上没有这个文件标志。</translation>
    </message>
    <message>
        <source>Unknown placeholder [%@]</source>
        <translation>未知占位符 [%@]</translation>
    </message>
    <message>
        <source>A “[” isn&apos;t closed. Write “[[” for the bracket itself.</source>
        <translation>有“[”未闭合。如需括号本身，请写“[[”。</translation>
    </message>
    <message>
        <source>The search isn&apos;t a valid regular expression.</source>
        <translation>搜索内容不是有效的正则表达式。</translation>
    </message>
    <message>
        <source>“%@” changed while it was read.</source>
        <translation>“%@”在读取时发生了变化。</translation>
    </message>
    <message>
        <source>“%@” is not a regular file.</source>
        <translation>“%@”不是普通文件。</translation>
    </message>
    <message>
        <source>No file index is available: plocate is not installed. Search without the index.</source>
        <translation>没有可用的文件索引：未安装 plocate。请不使用索引进行搜索。</translation>
    </message>
    <message>
        <source>No file index is available: the index could not be asked.</source>
        <translation>没有可用的文件索引：无法查询索引。</translation>
    </message>
    <message>
        <source>No file index is available: the index has not been built (run updatedb). Search without the index.</source>
        <translation>没有可用的文件索引：尚未建立索引（请运行 updatedb）。请不使用索引进行搜索。</translation>
    </message>
    <message>
        <source>The file “%@” couldn’t be opened because there is no such file.</source>
        <translation>无法打开文件“%@”，因为该文件不存在。</translation>
    </message>
</context>
<context>
    <name>OutsideRequest</name>
    <message>
        <source>“%1” is a relative path: only absolute paths and file:// URIs are accepted.</source>
        <translation>“%1”是相对路径：只接受绝对路径和 file:// URI。</translation>
    </message>
    <message>
        <source>“%1” is not a local file: only absolute paths and file:// URIs are accepted.</source>
        <translation>“%1”不是本地文件：只接受绝对路径和 file:// URI。</translation>
    </message>
    <message>
        <source>“%1” holds a line break, which no name shown here may hold.</source>
        <translation>“%1”包含换行符，而此处显示的名称不能包含换行符。</translation>
    </message>
    <message>
        <source>“%1” holds bytes that are not UTF-8 text.</source>
        <translation>“%1”包含不是 UTF-8 文本的字节。</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>“%1”不存在。</translation>
    </message>
    <message>
        <source>Vennadel has no action “%1”.</source>
        <translation>Vennadel 没有“%1”操作。</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>The running Vennadel ended before it took the folders.</source>
        <translation>正在运行的 Vennadel 在接收文件夹之前就已退出。</translation>
    </message>
</context>
<context>
    <name>TerminalView</name>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
</TS>

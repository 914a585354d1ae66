<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Vennadel</source>
        <translation>关于 Vennadel</translation>
    </message>
    <message>
        <source>Copy the version</source>
        <translation>复制版本号</translation>
    </message>
    <message>
        <source>A keyboard-driven file manager with tiling panels.</source>
        <translation>一款以键盘操作为主、面板平铺排列的文件管理器。</translation>
    </message>
    <message>
        <source>The terminal uses libvterm by Paul Evans, under the MIT licence.</source>
        <translation>终端使用 Paul Evans 开发的 libvterm（MIT 许可证）。</translation>
    </message>
    <message>
        <source>© 2026 the Vennadel authors</source>
        <translation>© 2026 Vennadel 作者</translation>
    </message>
    <message>
        <source>Development build</source>
        <translation>开发版本</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>The version is copied.</source>
        <translation>版本号已复制。</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Recent Addresses</source>
        <translation>最近的地址</translation>
    </message>
    <message>
        <source>Recent addresses: click here or press ↓.</source>
        <translation>最近的地址：点击此处或按 ↓。</translation>
    </message>
    <message>
        <source>No addresses yet</source>
        <translation>暂无地址</translation>
    </message>
    <message>
        <source>Clear Recent Addresses</source>
        <translation>清除最近的地址</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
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
    <message>
        <source>The language changes the next time Vennadel starts.</source>
        <translation>语言将在下次启动 Vennadel 时更改。</translation>
    </message>
    <message>
        <source>Copies or moves are still in progress.</source>
        <translation>仍有复制或移动操作正在进行。</translation>
    </message>
    <message>
        <source>Quitting cancels them. Items already copied stay, the item being copied is removed.</source>
        <translation>退出会取消这些操作。已复制的项目会保留，正在复制的项目将被移除。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Folders open in Vennadel now, but the running file manager keeps the desktop&apos;s requests to show items until it ends.</source>
        <translation>现在文件夹会在 Vennadel 中打开，但正在运行的文件管理器在退出之前仍会接收桌面显示项目的请求。</translation>
    </message>
    <message>
        <source>The settings couldn&apos;t be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>Restart Vennadel in the new language?</source>
        <translation>要以新语言重新启动 Vennadel 吗？</translation>
    </message>
    <message>
        <source>The windows and tiles open again as they are now.</source>
        <translation>窗口和窗格将按现在的样子重新打开。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Some saved tiles couldn&apos;t be restored.</source>
        <translation>部分已保存的窗格无法恢复。</translation>
    </message>
    <message>
        <source>The saved windows were kept as %1.</source>
        <translation>已保存的窗口已另存为 %1。</translation>
    </message>
    <message>
        <source>The saved windows couldn&apos;t be read.</source>
        <translation>无法读取已保存的窗口。</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>该文件已另存为 %1。</translation>
    </message>
    <message>
        <source>Not every folder was shown.</source>
        <translation>并未显示所有文件夹。</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved.</source>
        <translation>无法保存“%1”。</translation>
    </message>
</context>
<context>
    <name>AppEntry</name>
    <message>
        <source>“%1” can&apos;t be started: %2.</source>
        <translation>无法启动“%1”：%2。</translation>
    </message>
    <message>
        <source>its desktop entry has no command</source>
        <translation>其桌面项中没有命令</translation>
    </message>
    <message>
        <source>its command is malformed (%1)</source>
        <translation>其命令格式有误（%1）</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Open With</source>
        <translation>打开方式</translation>
    </message>
</context>
<context>
    <name>AppPickerRows</name>
    <message>
        <source>Recently Used</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Apps for This File</source>
        <translation>适用于此文件的应用</translation>
    </message>
    <message>
        <source>Type to search for an app</source>
        <translation>输入以搜索应用</translation>
    </message>
    <message>
        <source>No app found</source>
        <translation>未找到应用</translation>
    </message>
    <message>
        <source>Looking for Apps…</source>
        <translation>正在查找应用…</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <translation>正在解压 %1…</translation>
    </message>
    <message>
        <source>Extracting %1… %2 of %3</source>
        <translation>正在解压 %1… %2 / %3</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t extracted: it would lead out of its folder.</source>
        <translation>“%1”未解压：它会指向其文件夹之外。</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>Saved “%@” in “%@”</source>
        <translation>已将“%1$@”保存到“%2$@”中</translation>
    </message>
    <message>
        <source>The changes to “%@” couldn&apos;t be saved in “%@”.</source>
        <translation>无法将对“%1$@”的更改保存到“%2$@”中。</translation>
    </message>
    <message>
        <source>%@ The archive wasn&apos;t changed.</source>
        <translation>%@ 压缩包未被更改。</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfers</name>
    <message>
        <source>“%1” can&apos;t be changed.</source>
        <translation>无法更改“%1”。</translation>
    </message>
    <message>
        <source>Archives are read-only in Vennadel. Copy the items out with F5 to work with them.</source>
        <translation>在 Vennadel 中归档是只读的。请用 F5 将项目复制出来再处理。</translation>
    </message>
    <message>
        <source>Items can&apos;t be moved into an archive.</source>
        <translation>无法将项目移动到归档中。</translation>
    </message>
    <message>
        <source>Items can&apos;t be copied into an archive.</source>
        <translation>无法将项目拷贝到归档中。</translation>
    </message>
    <message>
        <source>Copy them in with F5 instead.</source>
        <translation>请改用 F5 将它们拷贝进去。</translation>
    </message>
    <message>
        <source>Archives are read-only in Vennadel. Open a folder in the other panel.</source>
        <translation>在 Vennadel 中归档是只读的。请在另一个面板中打开一个文件夹。</translation>
    </message>
    <message>
        <source>Adding %1 to “%2”…</source>
        <translation>正在将 %1 添加到“%2”…</translation>
    </message>
    <message>
        <source>Added to “%1”</source>
        <translation>已添加到“%1”</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… 以及另外 %1 个</translation>
    </message>
    <message>
        <source>Not every item was copied out of the archive.</source>
        <translation>并非所有项目都已从压缩包中复制出来。</translation>
    </message>
    <message>
        <source>The other items were copied. These were left out:</source>
        <translation>其他项目已复制。以下项目被略过：</translation>
    </message>
</context>
<context>
    <name>ArchiveWriteBack</name>
    <message>
        <source>The edited copy stays in “%1”.</source>
        <translation>编辑后的副本保留在“%1”。</translation>
    </message>
</context>
<context>
    <name>AttributesDialog</name>
    <message>
        <source>Append-only</source>
        <translation>仅追加</translation>
    </message>
    <message>
        <source>Immutable</source>
        <translation>不可更改</translation>
    </message>
    <message>
        <source>No dump</source>
        <translation>不转储</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>已压缩</translation>
    </message>
    <message>
        <source>No access time</source>
        <translation>不记录访问时间</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步写入</translation>
    </message>
    <message>
        <source>Synchronous folder</source>
        <translation>同步文件夹</translation>
    </message>
    <message>
        <source>No copy on write</source>
        <translation>禁用写时复制</translation>
    </message>
    <message>
        <source>Process subfolders</source>
        <translation>处理子文件夹</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Change file attributes for “%1”</source>
        <translation>更改“%1”的文件属性</translation>
    </message>
    <message>
        <source>Change file attributes for %1 items</source>
        <translation>更改 %1 个项目的文件属性</translation>
    </message>
    <message>
        <source>Changes what&apos;s inside the folders too, everything in all their subfolders.</source>
        <translation>同时更改文件夹中的内容，包括所有子文件夹中的一切。</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>所有者：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组：</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>其他人：</translation>
    </message>
    <message>
        <source>Additional access rights</source>
        <translation>附加访问权限</translation>
    </message>
    <message>
        <source>Set UID on execution</source>
        <translation>执行时设置 UID</translation>
    </message>
    <message>
        <source>Set GID on execution</source>
        <translation>执行时设置 GID</translation>
    </message>
    <message>
        <source>Sticky bit</source>
        <translation>粘滞位</translation>
    </message>
    <message>
        <source>Only an administrator can change the system flags.</source>
        <translation>只有管理员可以更改系统标志。</translation>
    </message>
    <message>
        <source>User flags</source>
        <translation>用户标志</translation>
    </message>
    <message>
        <source>System flags</source>
        <translation>系统标志</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Set this time</source>
        <translation>设置此时间</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Access time:</source>
        <translation>访问时间：</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>Change time:</source>
        <translation>状态更改时间：</translation>
    </message>
    <message>
        <source>Create time:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>The system keeps the change and creation times itself.</source>
        <translation>状态更改时间和创建时间由系统自行维护。</translation>
    </message>
    <message>
        <source>The times shown are those of the first item.</source>
        <translation>显示的是第一个项目的时间。</translation>
    </message>
    <message>
        <source>Set UID and Set GID can only be set on your own items.</source>
        <translation>只能为您自己的项目设置 Set UID 和 Set GID。</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Whole name</source>
        <translation>完整名称</translation>
    </message>
    <message>
        <source>First three characters</source>
        <translation>前三个字符</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Counter from 1 with 3 digits</source>
        <translation>从 1 开始的三位计数器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Folder of the folder</source>
        <translation>上级文件夹</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>UPPERCASE from here</source>
        <translation>从此处起大写</translation>
    </message>
    <message>
        <source>lowercase from here</source>
        <translation>从此处起小写</translation>
    </message>
    <message>
        <source>Capitals from here</source>
        <translation>从此处起首字母大写</translation>
    </message>
    <message>
        <source>Unchanged from here</source>
        <translation>从此处起不变</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>要查找的文本</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>First Only</source>
        <translation>仅第一个</translation>
    </message>
    <message>
        <source>In the Extension Too</source>
        <translation>也在扩展名中</translation>
    </message>
    <message>
        <source>Extension Too</source>
        <translation>也包括扩展名</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批量重命名</translation>
    </message>
    <message>
        <source>Rename %1 items</source>
        <translation>重命名 %1 个项目</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Inserts a placeholder at the cursor of the pattern.</source>
        <translation>在模式的光标处插入占位符。</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>Capitalize Each Word</source>
        <translation>每个单词首字母大写</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>大小写</translation>
    </message>
    <message>
        <source>[N] name, [E] extension, [A] whole name, [N1-3] its first three characters, [C] counter, [P] folder, [Y][M][D] date, [U] [L] [F] case from there on.</source>
        <translation>[N] 名称，[E] 扩展名，[A] 完整名称，[N1-3] 前三个字符，[C] 计数器，[P] 文件夹，[Y][M][D] 日期，[U] [L] [F] 从此处起的大小写。</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <source>Case:</source>
        <translation>大小写：</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>计数器：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 names clash, change the pattern</source>
        <translation>%1 个名称冲突，请修改模式</translation>
    </message>
    <message>
        <source>%1 of %2 names change</source>
        <translation>%2 个名称中有 %1 个更改</translation>
    </message>
</context>
<context>
    <name>BatchRenamePreviewModel</name>
    <message>
        <source>Original</source>
        <translation>原名称</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Checksums</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Verify Checksums of “%1”</source>
        <translation>校验“%1”中的校验和</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>比较：</translation>
    </message>
    <message>
        <source>Paste a checksum to compare it with the files</source>
        <translation>粘贴校验和以与文件进行比较</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copies the checksums of the selected rows, or of all, as lines of a checksum file.</source>
        <translation>将所选行（或全部行）的校验和复制为校验和文件的行。</translation>
    </message>
    <message>
        <source>Save Checksum File…</source>
        <translation>保存校验和文件…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Collecting files…</source>
        <translation>正在收集文件…</translation>
    </message>
    <message>
        <source>Computing %1 of %2…</source>
        <translation>正在计算第 %1 个，共 %2 个…</translation>
    </message>
    <message>
        <source>The checksum is of “%1”.</source>
        <translation>该校验和属于“%1”。</translation>
    </message>
    <message>
        <source>No file has this checksum.</source>
        <translation>没有文件具有此校验和。</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>All %1 files match their checksums.</source>
        <translation>全部 %1 个文件与其校验和一致。</translation>
    </message>
    <message>
        <source>Matching: %1 of %2. Different or missing: %3.</source>
        <translation>一致：%1 / %2。不同或缺失：%3。</translation>
    </message>
    <message>
        <source>Copied %1 checksums</source>
        <translation>已复制 %1 个校验和</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>已保存“%1”</translation>
    </message>
</context>
<context>
    <name>ChecksumTableModel</name>
    <message>
        <source>Computing… %1%</source>
        <translation>正在计算… %1%</translation>
    </message>
    <message>
        <source>Can&apos;t be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Not a file in the folder</source>
        <translation>不是该文件夹中的文件</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>The command line tool comes with an installed Vennadel, not with Vennadel run from its build folder.</source>
        <translation>命令行工具随已安装的 Vennadel 提供，从构建文件夹运行的 Vennadel 不含此工具。</translation>
    </message>
    <message>
        <source>Install Vennadel with “cmake --install”, then choose this again.</source>
        <translation>请使用“cmake --install”安装 Vennadel，然后再次选择此项。</translation>
    </message>
    <message>
        <source>The command line tool couldn&apos;t be installed: %1</source>
        <translation>无法安装命令行工具：%1</translation>
    </message>
    <message>
        <source>“%1” is not a link to Vennadel, so it was left as it is.</source>
        <translation>“%1”不是指向 Vennadel 的链接，因此保持原样。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn&apos;t be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>The command line tool is installed.</source>
        <translation>命令行工具已安装。</translation>
    </message>
    <message>
        <source>In a terminal, “vennadel .” shows the folder in Vennadel, “vennadel ~/Downloads” another one.</source>
        <translation>在终端中，“vennadel .”会在 Vennadel 中显示当前文件夹，“vennadel ~/Downloads”则显示另一个文件夹。</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Not available here</source>
        <translation>此处不可用</translation>
    </message>
    <message>
        <source>↑↓ choose   ↩ run   esc close</source>
        <translation>↑↓ 选择   ↩ 运行   esc 关闭</translation>
    </message>
</context>
<context>
    <name>CompareFoldersDialog</name>
    <message>
        <source>Subfolders</source>
        <translation>子文件夹</translation>
    </message>
    <message>
        <source>Compare Contents</source>
        <translation>比较内容</translation>
    </message>
    <message>
        <source>Hidden Items</source>
        <translation>隐藏项目</translation>
    </message>
    <message>
        <source>Show Identical</source>
        <translation>显示相同项</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Compare Folders</source>
        <translation>比较文件夹</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Files of the same size and date are read and compared byte by byte, which takes longer.</source>
        <translation>大小和日期相同的文件将被读取并逐字节比较，耗时更长。</translation>
    </message>
    <message>
        <source>Synchronize:</source>
        <translation>同步：</translation>
    </message>
    <message>
        <source>Left → Right</source>
        <translation>左 → 右</translation>
    </message>
    <message>
        <source>Both Ways</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Left ← Right</source>
        <translation>左 ← 右</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>正在比较…</translation>
    </message>
    <message>
        <source>Both folders are empty.</source>
        <translation>两个文件夹都是空的。</translation>
    </message>
    <message>
        <source>The folders are the same.</source>
        <translation>两个文件夹相同。</translation>
    </message>
    <message>
        <source>%1 only left, %2 only right, %3 newer left, %4 newer right, %5 different</source>
        <translation>仅左侧 %1，仅右侧 %2，左侧较新 %3，右侧较新 %4，不同 %5</translation>
    </message>
    <message>
        <source>Synchronize %1</source>
        <translation>同步 %1 项</translation>
    </message>
</context>
<context>
    <name>CompareFoldersModel</name>
    <message>
        <source>Only left</source>
        <translation>仅左侧</translation>
    </message>
    <message>
        <source>Only right</source>
        <translation>仅右侧</translation>
    </message>
    <message>
        <source>Newer left</source>
        <translation>左侧较新</translation>
    </message>
    <message>
        <source>Newer right</source>
        <translation>右侧较新</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>Apply to all</source>
        <translation>应用于全部</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Name Conflict</source>
        <translation>名称冲突</translation>
    </message>
    <message>
        <source>“%@” already exists in “%@”.</source>
        <translation>“%2$@”中已存在“%1$@”。</translation>
    </message>
    <message>
        <source>Replacing it moves the existing item to the Trash.</source>
        <translation>替换会将现有项目移到回收站。</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>现有项目</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新项目</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
</context>
<context>
    <name>ConnectionMounter</name>
    <message>
        <source>%1 didn&apos;t answer within %2 seconds; the connection was given up.</source>
        <translation>%1 在 %2 秒内没有响应，已放弃连接。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t an address of a server.</source>
        <translation>“%1”不是服务器地址。</translation>
    </message>
    <message>
        <source>The connection has no server.</source>
        <translation>该连接没有服务器。</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>The folder “%1” couldn&apos;t be made: %2</source>
        <translation>无法创建文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>sshfs couldn&apos;t be started.</source>
        <translation>无法启动 sshfs。</translation>
    </message>
    <message>
        <source>sshfs couldn&apos;t connect to %1: %2</source>
        <translation>sshfs 无法连接到 %1：%2</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to %1.</source>
        <translation>无法连接到 %1。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to %1: %2</source>
        <translation>无法连接到 %1：%2</translation>
    </message>
    <message>
        <source>%1 asked a question that needs an answer of your own (connect once with gio mount in a terminal): %2</source>
        <translation>%1 提出了一个需要您亲自回答的问题（请先在终端中用 gio mount 连接一次）：%2</translation>
    </message>
</context>
<context>
    <name>ConnectionsStore</name>
    <message>
        <source>“%1” can&apos;t be read as a list of servers. The list starts empty; the file is kept as “%1.damaged” when the list is first changed.</source>
        <translation>“%1”无法作为服务器列表读取。列表从空开始；首次更改时该文件会保存为“%1.damaged”。</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be read: %2. The list starts empty, and changes are not saved over it.</source>
        <translation>无法读取“%1”：%2。列表从空开始，更改不会覆盖该文件。</translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>The saved servers (Ctrl+1)</source>
        <translation>已保存的服务器 (Ctrl+1)</translation>
    </message>
    <message>
        <source>New Connection</source>
        <translation>新建连接</translation>
    </message>
    <message>
        <source>New Connection (Ctrl+N)</source>
        <translation>新建连接 (Ctrl+N)</translation>
    </message>
    <message>
        <source>Remove the Connection</source>
        <translation>移除连接</translation>
    </message>
    <message>
        <source>Remove the Connection (Delete in the list)</source>
        <translation>移除连接（在列表中按 Delete）</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>导入书签</translation>
    </message>
    <message>
        <source>Adds the servers of the desktop&apos;s bookmarks (GTK and KDE) (Ctrl+I).</source>
        <translation>添加桌面书签（GTK 和 KDE）中的服务器 (Ctrl+I)。</translation>
    </message>
    <message>
        <source>The whole address of the server (Ctrl+L)</source>
        <translation>服务器的完整地址 (Ctrl+L)</translation>
    </message>
    <message>
        <source>As the share or the server</source>
        <translation>同共享或服务器</translation>
    </message>
    <message>
        <source>Asked when connecting</source>
        <translation>连接时询问</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Disconnect (Ctrl+D)</source>
        <translation>断开 (Ctrl+D)</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>No connections yet. Add one with + or import the servers of the desktop&apos;s bookmarks.</source>
        <translation>还没有连接。用 + 添加一个，或导入桌面书签中的服务器。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>The list couldn&apos;t be saved: %1</source>
        <translation>无法保存列表：%1</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>在面板中显示</translation>
    </message>
    <message>
        <source>Servers imported from the bookmarks: %1</source>
        <translation>从书签导入的服务器：%1</translation>
    </message>
    <message>
        <source>The bookmarks have no other saved servers.</source>
        <translation>书签中没有其他服务器。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t disconnect: %1</source>
        <translation>无法断开：%1</translation>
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
    <message>
        <source>the value of the integer variable %1</source>
        <translation>整数变量 %1 的值</translation>
    </message>
    <message>
        <source>a variable&apos;s name given to %1</source>
        <translation>传给 %1 的变量名</translation>
    </message>
    <message>
        <source>A placeholder stands in %1, where the shell evaluates the text it is given: a file name there could run as a command.</source>
        <translation>占位符位于 %1 中，shell 会在那里对文本求值：文件名可能会被当作命令执行。</translation>
    </message>
    <message>
        <source>A function of the line gets the values as its arguments.</source>
        <translation>该行中的一个函数以参数形式接收这些值。</translation>
    </message>
    <message>
        <source>The commands of %1 get the values as their arguments.</source>
        <translation>%1 的命令以参数形式接收这些值。</translation>
    </message>
    <message>
        <source>(an entry whose name can&apos;t be read)</source>
        <translation>（名称无法读取的条目）</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: the name “%@” is not UTF-8 text, which a %@ archive can&apos;t hold. Nothing was changed.</source>
        <translation>无法更新“%@”：名称“%@”不是 UTF-8 文本，%@ 压缩包无法保存它。未做任何更改。</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: it holds an entry whose name can&apos;t be read, which rewriting it would lose. Nothing was changed.</source>
        <translation>无法更新“%@”：其中有名称无法读取的条目，重写会丢失它。未做任何更改。</translation>
    </message>
    <message>
        <source>its path leads out of the folder it is copied to</source>
        <translation>其路径会指向复制目标文件夹之外</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket</source>
        <translation>它是设备、管道或套接字</translation>
    </message>
    <message>
        <source>a link or a file of the archive stands where its folder would be</source>
        <translation>压缩包中的链接或文件占据了其文件夹的位置</translation>
    </message>
    <message>
        <source>a link or another kind of item stands at its place</source>
        <translation>其位置上已有链接或其他类型的项目</translation>
    </message>
    <message>
        <source>it is a link that leads out of the folder it is copied to</source>
        <translation>它是指向复制目标文件夹之外的链接</translation>
    </message>
    <message>
        <source>it is a hard link to an item that isn&apos;t copied with it</source>
        <translation>它是指向未一同复制的项目的硬链接</translation>
    </message>
    <message>
        <source>a here-document that a shell reads as commands</source>
        <translation>shell 作为命令读取的 here 文档</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Share:</source>
        <translation>共享：</translation>
    </message>
    <message>
        <source>The home folder</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Offered when connecting</source>
        <translation>连接时提供</translation>
    </message>
    <message>
        <source>New Connection</source>
        <translation>新建连接</translation>
    </message>
    <message>
        <source>Connected at %1</source>
        <translation>已连接于 %1</translation>
    </message>
    <message>
        <source>Not connected. SFTP signs in with the keys of ssh, as set up in ~/.ssh.</source>
        <translation>未连接。SFTP 使用 ~/.ssh 中设置的 ssh 密钥登录。</translation>
    </message>
    <message>
        <source>Not connected. A password the server needs is asked for when connecting and not kept.</source>
        <translation>未连接。服务器需要的密码会在连接时询问，且不会保存。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名称为空。</translation>
    </message>
    <message>
        <source>The name can&apos;t have “/” in it, be “.” or “..”, or be longer than 255 bytes.</source>
        <translation>名称不能包含“/”，不能是“.”或“..”，也不能超过 255 字节。</translation>
    </message>
    <message>
        <source>Another item gets the same name.</source>
        <translation>另一个项目得到相同的名称。</translation>
    </message>
    <message>
        <source>An item of the folder has this name.</source>
        <translation>文件夹中已有项目使用此名称。</translation>
    </message>
    <message>
        <source>%lld lines the same</source>
        <translation>%lld 行相同</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n 个较小项目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DefaultFileViewer</name>
    <message>
        <source>Only an installed Vennadel can open folders instead of the file manager of the desktop, not Vennadel run from its build folder.</source>
        <translation>只有已安装的 Vennadel 才能代替桌面的文件管理器打开文件夹，从构建文件夹运行的 Vennadel 不行。</translation>
    </message>
    <message>
        <source>The folder of “%1” couldn&apos;t be made.</source>
        <translation>无法创建“%1”所在的文件夹。</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>line %1 is not a valid group header</source>
        <translation>第 %1 行不是有效的组标题</translation>
    </message>
    <message>
        <source>it doesn&apos;t begin with the group [%1]</source>
        <translation>它不是以 [%1] 组开头</translation>
    </message>
    <message>
        <source>line %1 is neither a group, a key nor a comment</source>
        <translation>第 %1 行既不是组、键，也不是注释</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a valid desktop entry: %2.</source>
        <translation>“%1”不是有效的桌面项：%2。</translation>
    </message>
    <message>
        <source>it isn&apos;t a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>它大于 1 MiB</translation>
    </message>
</context>
<context>
    <name>ExecLine</name>
    <message>
        <source>the field code “%1” stands inside quotes</source>
        <translation>字段代码“%1”位于引号内</translation>
    </message>
    <message>
        <source>the field code “%1” is unknown</source>
        <translation>字段代码“%1”未知</translation>
    </message>
    <message>
        <source>the quote at character %1 is never closed</source>
        <translation>第 %1 个字符处的引号没有闭合</translation>
    </message>
    <message>
        <source>it names no program</source>
        <translation>没有指定程序</translation>
    </message>
    <message>
        <source>it begins with a field code instead of a program</source>
        <translation>以字段代码而不是程序开头</translation>
    </message>
    <message>
        <source>the program name “%1” holds “=”</source>
        <translation>程序名“%1”包含“=”</translation>
    </message>
    <message>
        <source>“%1” must stand alone as an argument</source>
        <translation>“%1”必须作为单独的参数</translation>
    </message>
</context>
<context>
    <name>FileDiffDialog</name>
    <message>
        <source>Ignore Whitespace</source>
        <translation>忽略空白</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>忽略大小写</translation>
    </message>
    <message>
        <source>Only Changes</source>
        <translation>仅显示更改</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>上一处更改</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>下一处更改</translation>
    </message>
    <message>
        <source>Compare Files</source>
        <translation>比较文件</translation>
    </message>
    <message>
        <source>Shows the changes with three lines around them, the lines in between folded.</source>
        <translation>显示更改及其前后三行，其间的行被折叠。</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>正在比较…</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 处更改</translation>
    </message>
    <message>
        <source>Both have %1.</source>
        <translation>两者都是 %1。</translation>
    </message>
    <message>
        <source>The left one has %1, the right one %2.</source>
        <translation>左侧为 %1，右侧为 %2。</translation>
    </message>
    <message>
        <source>The files differ from byte %1 on.</source>
        <translation>文件从第 %1 字节起不同。</translation>
    </message>
    <message>
        <source>The files are the same, apart from what&apos;s ignored.</source>
        <translation>除被忽略的内容外，文件相同。</translation>
    </message>
    <message>
        <source>The files are identical.</source>
        <translation>文件完全相同。</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be read.</source>
        <translation>无法读取“%1”。</translation>
    </message>
    <message>
        <source>Change %1 of %2</source>
        <translation>第 %1 处更改，共 %2 处</translation>
    </message>
</context>
<context>
    <name>FileGridView</name>
    <message>
        <source>Items</source>
        <translation>项目</translation>
    </message>
</context>
<context>
    <name>FilePanelTile</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Git status: M changed, A added, ? new, D deleted, R renamed, U conflict</source>
        <translation>Git 状态：M 已修改，A 已添加，? 新文件，D 已删除，R 已重命名，U 冲突</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>正在读取文件夹…</translation>
    </message>
    <message>
        <source>Reading the folder… %1 items</source>
        <translation>正在读取文件夹… %1 个项目</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>筛选：%1</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>“%1”已不存在。</translation>
    </message>
    <message>
        <source>The folder can&apos;t be read: %1</source>
        <translation>无法读取文件夹：%1</translation>
    </message>
    <message>
        <source>detached HEAD</source>
        <translation>分离头指针</translation>
    </message>
    <message>
        <source>%1 items selected by the mask</source>
        <translation>已按掩码选择 %1 个项目</translation>
    </message>
    <message>
        <source>%1 items deselected by the mask</source>
        <translation>已按掩码取消选择 %1 个项目</translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>正在排序…</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选择 %1 项</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <translation>（%1 / %2）</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>可用 %1</translation>
    </message>
    <message>
        <source>As Thumbnails</source>
        <translation>以缩略图显示</translation>
    </message>
    <message>
        <source>As Details</source>
        <translation>以详细信息显示</translation>
    </message>
    <message>
        <source>As Brief List</source>
        <translation>以简要列表显示</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>无法完成该操作。</translation>
    </message>
    <message>
        <source>Added “%1” to Favorites</source>
        <translation>已将“%1”添加到收藏夹</translation>
    </message>
    <message>
        <source>Opening “%1”…</source>
        <translation>正在打开“%1”…</translation>
    </message>
    <message>
        <source>Checking the items found…</source>
        <translation>正在检查找到的项目…</translation>
    </message>
    <message>
        <source>%1 items inside archives aren&apos;t shown in the panel.</source>
        <translation>压缩包内的 %1 个项目未在面板中显示。</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Items</source>
        <translation>项目</translation>
    </message>
</context>
<context>
    <name>FolderHistoryPopover</name>
    <message>
        <source>Folder History</source>
        <translation>文件夹历史</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Filter folders</source>
        <translation>筛选文件夹</translation>
    </message>
    <message>
        <source>Visited folders</source>
        <translation>访问过的文件夹</translation>
    </message>
    <message>
        <source>No folders visited yet</source>
        <translation>尚未访问任何文件夹</translation>
    </message>
    <message>
        <source>No folder found</source>
        <translation>未找到文件夹</translation>
    </message>
    <message>
        <source>Show Fewer</source>
        <translation>显示更少</translation>
    </message>
    <message numerus="yes">
        <source>Show All (%n more)</source>
        <translation>
            <numerusform>全部显示（还有 %n 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>Most Used</source>
        <translation>最常用</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
</context>
<context>
    <name>GoToPopover</name>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Filter places</source>
        <translation>筛选位置</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Add “%1” to Favorites</source>
        <translation>将“%1”添加到收藏夹</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏夹中移除</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
</context>
<context>
    <name>GvfsMount</name>
    <message>
        <source>The connection has no server.</source>
        <translation>该连接没有服务器。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a server name that can be used.</source>
        <translation>“%1”不是可用的服务器名称。</translation>
    </message>
    <message>
        <source>This kind of server needs GVfs: install the gvfs-backends and gvfs-fuse packages.</source>
        <translation>此类服务器需要 GVfs：请安装 gvfs-backends 和 gvfs-fuse 软件包。</translation>
    </message>
</context>
<context>
    <name>InlineRename</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>ItemContextMenu</name>
    <message>
        <source>No file manager answered.</source>
        <translation>没有文件管理器响应。</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be added to the favourites.</source>
        <translation>无法将文件夹添加到收藏夹。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n Items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>View in Viewer</source>
        <translation>在查看器中查看</translation>
    </message>
    <message>
        <source>View as Tile</source>
        <translation>以图块查看</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>编辑文件</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>快速查看</translation>
    </message>
    <message>
        <source>Extract to Other Panel</source>
        <translation>解压到另一面板</translation>
    </message>
    <message>
        <source>Copy to Other Panel</source>
        <translation>复制到另一面板</translation>
    </message>
    <message>
        <source>Move to Other Panel</source>
        <translation>移动到另一面板</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Batch Rename…</source>
        <translation>批量重命名…</translation>
    </message>
    <message>
        <source>Attributes…</source>
        <translation>属性…</translation>
    </message>
    <message>
        <source>Checksums…</source>
        <translation>校验和…</translation>
    </message>
    <message>
        <source>Compare Files…</source>
        <translation>比较文件…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Compress %1</source>
        <translation>压缩 %1</translation>
    </message>
    <message>
        <source>Compress %1 in Other Panel</source>
        <translation>将 %1 压缩到另一面板</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Delete Permanently…</source>
        <translation>永久删除…</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <source>Copy %1 as Pathname</source>
        <translation>将 %1 拷贝为路径名</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>New Folder…</source>
        <translation>新建文件夹…</translation>
    </message>
    <message>
        <source>New Terminal Here</source>
        <translation>在此处新建终端</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move Item Here</source>
        <translation>将项目移到这里</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>显示或隐藏隐藏文件</translation>
    </message>
    <message>
        <source>Space Map…</source>
        <translation>空间地图…</translation>
    </message>
    <message>
        <source>Add Folder to Favorites</source>
        <translation>将文件夹添加到收藏夹</translation>
    </message>
    <message>
        <source>Show in Enclosing Folder</source>
        <translation>在所在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>ItemOpener</name>
    <message>
        <source>“%1” can&apos;t be started: “%2” isn&apos;t installed.</source>
        <translation>无法启动“%1”：未安装“%2”。</translation>
    </message>
</context>
<context>
    <name>KeyBindingsModel</name>
    <message>
        <source>Also the key of: %1</source>
        <translation>也是以下命令的按键：%1</translation>
    </message>
    <message>
        <source>%1, also the key of: %2</source>
        <translation>%1，也是以下命令的按键：%2</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>KeyBindingsViewController</name>
    <message>
        <source>Only Conflicts</source>
        <translation>仅显示冲突</translation>
    </message>
    <message>
        <source>Record Key…</source>
        <translation>录制按键…</translation>
    </message>
    <message>
        <source>Add Key…</source>
        <translation>添加按键…</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Search commands and keys</source>
        <translation>搜索命令和按键</translation>
    </message>
    <message>
        <source>The next key pressed becomes the command&apos;s only key.</source>
        <translation>下一个按下的键将成为该命令唯一的按键。</translation>
    </message>
    <message>
        <source>The next key pressed is added to the command&apos;s keys.</source>
        <translation>下一个按下的键将添加到该命令的按键中。</translation>
    </message>
    <message>
        <source>%1 commands share keys, shown in red.</source>
        <translation>%1 个命令共用按键，以红色显示。</translation>
    </message>
    <message>
        <source>No key is used twice.</source>
        <translation>没有重复使用的按键。</translation>
    </message>
    <message>
        <source>Press the keys for “%1”… Click anywhere to cancel.</source>
        <translation>请按下“%1”的按键… 单击任意位置取消。</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Vennadel</source>
        <translation>Vennadel</translation>
    </message>
    <message>
        <source>About Vennadel</source>
        <translation>关于 Vennadel</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Install Command Line Tool…</source>
        <translation>安装命令行工具…</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>打开设置文件</translation>
    </message>
    <message>
        <source>Reload Settings</source>
        <translation>重新载入设置</translation>
    </message>
    <message>
        <source>Open Folders with Vennadel</source>
        <translation>用 Vennadel 打开文件夹</translation>
    </message>
    <message>
        <source>Hide Vennadel</source>
        <translation>隐藏 Vennadel</translation>
    </message>
    <message>
        <source>Quit Vennadel</source>
        <translation>退出 Vennadel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新建窗口</translation>
    </message>
    <message>
        <source>New Folder…</source>
        <translation>新建文件夹…</translation>
    </message>
    <message>
        <source>New Folder with Selection…</source>
        <translation>用所选项目新建文件夹…</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>新建文件…</translation>
    </message>
    <message>
        <source>New File Panel</source>
        <translation>新建文件面板</translation>
    </message>
    <message>
        <source>New Terminal</source>
        <translation>新建终端</translation>
    </message>
    <message>
        <source>Close Tile</source>
        <translation>关闭窗格</translation>
    </message>
    <message>
        <source>View in Viewer</source>
        <translation>在查看器中查看</translation>
    </message>
    <message>
        <source>View as Tile</source>
        <translation>在窗格中查看</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>编辑文件</translation>
    </message>
    <message>
        <source>Copy to Other Panel</source>
        <translation>复制到另一个面板</translation>
    </message>
    <message>
        <source>Move to Other Panel</source>
        <translation>移动到另一个面板</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>打开方式…</translation>
    </message>
    <message>
        <source>Batch Rename…</source>
        <translation>批量重命名…</translation>
    </message>
    <message>
        <source>Attributes…</source>
        <translation>属性…</translation>
    </message>
    <message>
        <source>Checksums…</source>
        <translation>校验和…</translation>
    </message>
    <message>
        <source>Compare Files…</source>
        <translation>比较文件…</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Remove Download</source>
        <translation>移除下载的副本</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>前往…</translation>
    </message>
    <message>
        <source>Folder History…</source>
        <translation>文件夹历史记录…</translation>
    </message>
    <message>
        <source>Connections…</source>
        <translation>连接…</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>命令面板…</translation>
    </message>
    <message>
        <source>Jump to Folder…</source>
        <translation>跳转到文件夹…</translation>
    </message>
    <message>
        <source>Go to Address…</source>
        <translation>前往地址…</translation>
    </message>
    <message>
        <source>Find Files…</source>
        <translation>查找文件…</translation>
    </message>
    <message>
        <source>Compare Folders…</source>
        <translation>比较文件夹…</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>快速查看</translation>
    </message>
    <message>
        <source>Sync Terminal with Panel</source>
        <translation>终端与面板同步</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move Item Here</source>
        <translation>将项目移到此处</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反向选择</translation>
    </message>
    <message>
        <source>Select by Mask…</source>
        <translation>按掩码选择…</translation>
    </message>
    <message>
        <source>Deselect by Mask…</source>
        <translation>按掩码取消选择…</translation>
    </message>
    <message>
        <source>Select Same Extension</source>
        <translation>选择相同扩展名</translation>
    </message>
    <message>
        <source>Deselect Same Extension</source>
        <translation>取消选择相同扩展名</translation>
    </message>
    <message>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>As Thumbnails</source>
        <translation>以缩略图显示</translation>
    </message>
    <message>
        <source>As Details</source>
        <translation>以详细信息显示</translation>
    </message>
    <message>
        <source>As Brief List</source>
        <translation>以简要列表显示</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>显示隐藏文件</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Space Map…</source>
        <translation>空间占用图…</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>自定义工具栏…</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>窗格</translation>
    </message>
    <message>
        <source>Focus Left</source>
        <translation>焦点左移</translation>
    </message>
    <message>
        <source>Focus Right</source>
        <translation>焦点右移</translation>
    </message>
    <message>
        <source>Focus Up</source>
        <translation>焦点上移</translation>
    </message>
    <message>
        <source>Focus Down</source>
        <translation>焦点下移</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>向左移动</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>向右移动</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>向下移动</translation>
    </message>
    <message>
        <source>Grow Left</source>
        <translation>向左扩大</translation>
    </message>
    <message>
        <source>Grow Right</source>
        <translation>向右扩大</translation>
    </message>
    <message>
        <source>Grow Up</source>
        <translation>向上扩大</translation>
    </message>
    <message>
        <source>Grow Down</source>
        <translation>向下扩大</translation>
    </message>
    <message>
        <source>Toggle Split</source>
        <translation>切换拆分方向</translation>
    </message>
    <message>
        <source>Fullscreen Tile</source>
        <translation>窗格全屏</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>工作区 %1</translation>
    </message>
    <message>
        <source>Move Tile to Workspace %1</source>
        <translation>将窗格移到工作区 %1</translation>
    </message>
    <message>
        <source>Rename Workspace…</source>
        <translation>重命名工作区…</translation>
    </message>
    <message>
        <source>Move Workspace to New Window</source>
        <translation>将工作区移到新窗口</translation>
    </message>
    <message>
        <source>Close Workspace…</source>
        <translation>关闭工作区…</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>进入全屏</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>入门导览</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>报告错误…</translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation>建议新功能…</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>系统颜色</translation>
    </message>
    <message>
        <source>Edit Commands…</source>
        <translation>编辑命令…</translation>
    </message>
</context>
<context>
    <name>MaskSelectionDialog</name>
    <message>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Select by Mask</source>
        <translation>按掩码选择</translation>
    </message>
    <message>
        <source>Deselect by Mask</source>
        <translation>按掩码取消选择</translation>
    </message>
    <message>
        <source>Mark the items whose names match:</source>
        <translation>标记名称与以下内容匹配的项目：</translation>
    </message>
    <message>
        <source>Unmark the items whose names match:</source>
        <translation>取消标记名称与以下内容匹配的项目：</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配项</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <source>Matching: %1 of %2</source>
        <translation>匹配：%1 / %2</translation>
    </message>
    <message>
        <source>Not a valid regular expression</source>
        <translation>不是有效的正则表达式</translation>
    </message>
    <message>
        <source>Select Files by Mask</source>
        <translation>按掩码选择文件</translation>
    </message>
    <message>
        <source>Deselect Files by Mask</source>
        <translation>按掩码取消选择文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Regular expression, e.g. ^IMG_[0-9]+</source>
        <translation>正则表达式，例如 ^IMG_[0-9]+</translation>
    </message>
    <message>
        <source>Masks, e.g. *.jpg; *.png or txt</source>
        <translation>掩码，例如 *.jpg; *.png 或 txt</translation>
    </message>
    <message>
        <source>A regular expression found anywhere in the names, ignoring case.</source>
        <translation>在名称中任意位置匹配的正则表达式，不区分大小写。</translation>
    </message>
    <message>
        <source>Masks with * and ?, separated by “;”. A word without them is an extension: “txt” selects *.txt.</source>
        <translation>使用 * 和 ? 的掩码，以“;”分隔。不含它们的词表示扩展名：“txt”选择 *.txt。</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Recent Masks</source>
        <translation>最近使用的掩码</translation>
    </message>
    <message>
        <source>Clear Recent Masks</source>
        <translation>清除最近使用的掩码</translation>
    </message>
    <message>
        <source>Not a valid mask</source>
        <translation>不是有效的掩码</translation>
    </message>
</context>
<context>
    <name>MimeAppsWriter</name>
    <message>
        <source>The default was saved, but “%1” comes first and keeps “%2” as the default.</source>
        <translation>默认应用已保存，但“%1”优先，仍将“%2”作为默认应用。</translation>
    </message>
</context>
<context>
    <name>OpenWithMenu</name>
    <message>
        <source>Always Open With</source>
        <translation>始终打开方式</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>打开方式</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1（默认）</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message>
        <source>The default app couldn&apos;t be changed.</source>
        <translation>无法更改默认应用。</translation>
    </message>
    <message>
        <source>Looking for Apps…</source>
        <translation>正在查找应用…</translation>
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
    <message>
        <source>“%1” holds a NUL character, which no name may hold.</source>
        <translation>“%1”包含 NUL 字符，任何名称都不能包含它。</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 以及另外 %1 个</translation>
    </message>
    <message>
        <source>One request shows at most %1 folders; these were left out: %2.</source>
        <translation>一次请求最多显示 %1 个文件夹；以下文件夹未显示：%2。</translation>
    </message>
</context>
<context>
    <name>PanelCommander</name>
    <message>
        <source>the keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel to move to.</source>
        <translation>没有可移动到的其他文件面板。</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel to copy to.</source>
        <translation>没有可复制到的其他文件面板。</translation>
    </message>
    <message>
        <source>Open a second panel with %1 first.</source>
        <translation>请先用 %1 打开第二个面板。</translation>
    </message>
    <message>
        <source>untitled folder</source>
        <translation>未命名文件夹</translation>
    </message>
    <message>
        <source>untitled.txt</source>
        <translation>未命名.txt</translation>
    </message>
    <message>
        <source>New Folder With Items</source>
        <translation>包含项目的新文件夹</translation>
    </message>
    <message>
        <source>There&apos;s no application to open “%1”.</source>
        <translation>没有可以打开“%1”的应用程序。</translation>
    </message>
    <message>
        <source>No application on this computer is set to open files of its type.</source>
        <translation>此计算机上没有设置用于打开此类文件的应用程序。</translation>
    </message>
    <message>
        <source>The text editor wasn&apos;t found.</source>
        <translation>未找到文本编辑器。</translation>
    </message>
    <message>
        <source>“%1” in the settings isn&apos;t an application on this computer.</source>
        <translation>设置中的“%1”不是此计算机上的应用程序。</translation>
    </message>
    <message>
        <source>Items can&apos;t be moved into search results.</source>
        <translation>无法将项目移动到搜索结果中。</translation>
    </message>
    <message>
        <source>Items can&apos;t be copied into search results.</source>
        <translation>无法将项目复制到搜索结果中。</translation>
    </message>
    <message>
        <source>Open a folder in the other panel.</source>
        <translation>请在另一个面板中打开一个文件夹。</translation>
    </message>
</context>
<context>
    <name>PanelCompression</name>
    <message>
        <source>Compressing “%1”…</source>
        <translation>正在压缩“%1”…</translation>
    </message>
    <message numerus="yes">
        <source>Compressing %n items…</source>
        <translation>
            <numerusform>正在压缩 %n 个项目…</numerusform>
        </translation>
    </message>
    <message>
        <source>The items couldn&apos;t be compressed.</source>
        <translation>无法压缩这些项目。</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel with a folder to compress into.</source>
        <translation>没有其他显示文件夹的文件面板可供压缩。</translation>
    </message>
</context>
<context>
    <name>PanelDrop</name>
    <message>
        <source>These items can&apos;t be copied here.</source>
        <translation>无法将这些项目复制到这里。</translation>
    </message>
    <message>
        <source>Only files of this computer can be dropped or pasted; “%1” isn&apos;t one.</source>
        <translation>只能拖放或粘贴本计算机上的文件；“%1”不是。</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Cursor item</source>
        <translation>光标所在项目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Item count</source>
        <translation>项目数</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>可用空间</translation>
    </message>
</context>
<context>
    <name>PanelQuestions</name>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>无法完成该操作。</translation>
    </message>
    <message>
        <source>Delete “%1” immediately?</source>
        <translation>要立即删除“%1”吗？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items immediately?</source>
        <translation>
            <numerusform>要立即删除 %n 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>It won&apos;t go to the Trash. You can&apos;t undo this action.</source>
        <translation>它不会被移到回收站。此操作无法撤销。</translation>
    </message>
    <message>
        <source>They won&apos;t go to the Trash. You can&apos;t undo this action.</source>
        <translation>它们不会被移到回收站。此操作无法撤销。</translation>
    </message>
    <message>
        <source>This volume has no Trash, so it can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>此卷没有回收站，因此无法恢复。此操作无法撤销。</translation>
    </message>
    <message>
        <source>This volume has no Trash, so they can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>此卷没有回收站，因此它们无法恢复。此操作无法撤销。</translation>
    </message>
    <message>
        <source>“%1” has no Trash, so it can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>“%1”没有回收站，因此无法恢复。此操作无法撤销。</translation>
    </message>
    <message>
        <source>“%1” has no Trash, so they can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>“%1”没有回收站，因此它们无法恢复。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Do you want to run “%1”?</source>
        <translation>要运行“%1”吗？</translation>
    </message>
    <message>
        <source>It is a program. Run it only if you trust where it came from.</source>
        <translation>这是一个程序。只有在信任其来源时才运行它。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
</context>
<context>
    <name>PanelTools</name>
    <message>
        <source>%1 items renamed</source>
        <translation>已重命名 %1 个项目</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be renamed.</source>
        <translation>%1 个项目无法重命名。</translation>
    </message>
    <message>
        <source>Changing the attributes…</source>
        <translation>正在更改属性…</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be changed.</source>
        <translation>%1 个项目无法更改。</translation>
    </message>
    <message>
        <source>Choose two files to compare.</source>
        <translation>请选择两个要比较的文件。</translation>
    </message>
    <message>
        <source>Mark two files in a panel, or put the cursor on a file in each of two panels.</source>
        <translation>在一个面板中标记两个文件，或在两个面板中各将光标放在一个文件上。</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Connect to %1</source>
        <translation>连接到 %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderTile</name>
    <message>
        <source>This version cannot show terminals yet. The tile is kept as it was saved.</source>
        <translation>此版本尚不能显示终端。该窗格将按保存时的状态保留。</translation>
    </message>
    <message>
        <source>This version cannot show viewer tiles yet. The tile is kept as it was saved.</source>
        <translation>此版本尚不能显示查看器窗格。该窗格将按保存时的状态保留。</translation>
    </message>
    <message>
        <source>This version cannot show the quick view yet. The tile is kept as it was saved.</source>
        <translation>此版本尚不能显示快速查看。该窗格将按保存时的状态保留。</translation>
    </message>
    <message>
        <source>This tile is kept as it was saved.</source>
        <translation>此窗格将按保存时的状态保留。</translation>
    </message>
</context>
<context>
    <name>Previewer</name>
    <message>
        <source>%1 of %2 pages shown</source>
        <translation>已显示 %1 / %2 页</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Document pages</source>
        <translation>文档页面</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>快速查看</translation>
    </message>
    <message>
        <source>Nothing under the cursor</source>
        <translation>光标处没有项目</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 个项目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>Counting items…</source>
        <translation>正在统计项目…</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>无预览</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>%1 of %2 entries shown</source>
        <translation>显示 %2 个条目中的 %1 个</translation>
    </message>
</context>
<context>
    <name>QuickLookPanel</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>上一个文件</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>下一个文件</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>QuickViewTile</name>
    <message>
        <source>Quick View</source>
        <translation>快速查看</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Find Files</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>The recent searches could not be read; the damaged file was kept as “search-history.json.bad”.</source>
        <translation>无法读取最近的搜索；损坏的文件已保留为“search-history.json.bad”。</translation>
    </message>
    <message>
        <source>*.txt; report</source>
        <translation>*.txt; 报告</translation>
    </message>
    <message>
        <source>Recent searches: click the magnifying glass or press ↓.</source>
        <translation>最近的搜索：点击放大镜或按 ↓。</translation>
    </message>
    <message>
        <source>Recent Searches</source>
        <translation>最近的搜索</translation>
    </message>
    <message>
        <source>Separate several masks with “;”. A name without * or ? finds the names containing it. ↓ shows the recent searches.</source>
        <translation>多个掩码用“;”分隔。不含 * 或 ? 的名称会找到包含它的名称。↓ 显示最近的搜索。</translation>
    </message>
    <message>
        <source>Any text</source>
        <translation>任意文本</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>文件和文件夹</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>任意大小</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>至少</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>至多</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>恰好</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>任意日期</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>within the last</source>
        <translation>在最近</translation>
    </message>
    <message>
        <source>on or after</source>
        <translation>不早于</translation>
    </message>
    <message>
        <source>on or before</source>
        <translation>不晚于</translation>
    </message>
    <message>
        <source>Choose an enclosing folder to search there instead.</source>
        <translation>选择一个上级文件夹，改为在那里搜索。</translation>
    </message>
    <message>
        <source>Look in subfolders</source>
        <translation>在子文件夹中查找</translation>
    </message>
    <message>
        <source>Look in archives</source>
        <translation>在压缩包中查找</translation>
    </message>
    <message>
        <source>Include hidden items</source>
        <translation>包括隐藏项目</translation>
    </message>
    <message>
        <source>Use the file index (names only)</source>
        <translation>使用文件索引（仅名称）</translation>
    </message>
    <message>
        <source>Asks the file-name index of plocate instead of going through the folders: much faster, but only for what the index holds (it is rebuilt once a day), without archives; every name found is checked again.</source>
        <translation>查询 plocate 的文件名索引，而不是遍历文件夹：快得多，但只包含索引中的内容（每天重建一次），不含压缩包；找到的每个名称都会再次检查。</translation>
    </message>
    <message>
        <source>No file index is available: plocate is not installed. Install the package “plocate” to search its index of file names.</source>
        <translation>没有可用的文件索引：未安装 plocate。请安装软件包“plocate”以搜索其文件名索引。</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Containing &amp;text:</source>
        <translation>包含文本(&amp;T)：</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>搜索位置：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>编辑文件</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>在面板中显示</translation>
    </message>
    <message>
        <source>Lists all the results in the file panel, to copy, move or delete them together.</source>
        <translation>在文件面板中列出所有结果，以便一起复制、移动或删除。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The size is too large: at most %1 %2.</source>
        <translation>大小过大：最多 %1 %2。</translation>
    </message>
    <message>
        <source>No recent searches</source>
        <translation>没有最近的搜索</translation>
    </message>
    <message>
        <source>Remove from History</source>
        <translation>从历史中删除</translation>
    </message>
    <message>
        <source>Remove “%1” from History</source>
        <translation>从历史中删除“%1”</translation>
    </message>
    <message>
        <source>Clear Recent Searches</source>
        <translation>清除最近的搜索</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Searching… %1 found</source>
        <translation>正在搜索… 已找到 %1 个</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>找到 %1 个项目</translation>
    </message>
    <message>
        <source>Stopped, %1</source>
        <translation>已停止，%1</translation>
    </message>
</context>
<context>
    <name>SearchListing</name>
    <message>
        <source>containing “%1”</source>
        <translation>包含“%1”</translation>
    </message>
    <message>
        <source>Search results: %1 in %2</source>
        <translation>搜索结果：%2 中的 %1</translation>
    </message>
    <message>
        <source>This isn&apos;t possible in search results.</source>
        <translation>在搜索结果中无法这样做。</translation>
    </message>
    <message>
        <source>Go back to “%1” with %2 first.</source>
        <translation>请先用 %2 回到“%1”。</translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>At least</source>
        <translation>至少</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>至多</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>恰好</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>within the last</source>
        <translation>在最近</translation>
    </message>
    <message>
        <source>on or after</source>
        <translation>不早于</translation>
    </message>
    <message>
        <source>on or before</source>
        <translation>不晚于</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <translation>包含“%1”</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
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
    <name>SettingsForm</name>
    <message>
        <source>Not applied:</source>
        <translation>未应用：</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>No application for plain text was found.</source>
        <translation>未找到用于纯文本的应用。</translation>
    </message>
    <message>
        <source>Terminal font:</source>
        <translation>终端字体：</translation>
    </message>
    <message>
        <source>As in the system: %1 %2</source>
        <translation>与系统相同：%1 %2</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>pt, 0 as in the system</source>
        <translation>磅，0 表示与系统相同</translation>
    </message>
    <message>
        <source>Another file manager</source>
        <translation>其他文件管理器</translation>
    </message>
    <message>
        <source>Use the Other File Manager Again</source>
        <translation>重新使用其他文件管理器</translation>
    </message>
    <message>
        <source>Use Vennadel for Folders</source>
        <translation>使用 Vennadel 打开文件夹</translation>
    </message>
    <message>
        <source>Folders open in:</source>
        <translation>文件夹打开方式：</translation>
    </message>
    <message>
        <source>Folders opened in other applications and the desktop&apos;s “show in folder” requests come to Vennadel.</source>
        <translation>在其他应用中打开的文件夹以及桌面的“在文件夹中显示”请求都会交给 Vennadel。</translation>
    </message>
    <message>
        <source>Only an installed Vennadel can open folders for the desktop, not one run from its build folder.</source>
        <translation>只有已安装的 Vennadel 才能为桌面打开文件夹，从构建文件夹运行的不行。</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>打开设置文件</translation>
    </message>
    <message>
        <source>The tools of the toolbar and the rest are set in the file, config.json.</source>
        <translation>工具栏的工具和其余设置在 config.json 文件中设定。</translation>
    </message>
    <message>
        <source>Gaps between tiles:</source>
        <translation>图块之间的间距：</translation>
    </message>
    <message>
        <source>Gaps around them:</source>
        <translation>图块周围的间距：</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Also in the menu of the column headers. Each panel&apos;s view is chosen in the View menu.</source>
        <translation>也可在列标题的菜单中设置。每个面板的视图在“显示”菜单中选择。</translation>
    </message>
</context>
<context>
    <name>SettingsPanes</name>
    <message>
        <source>As in the system</source>
        <translation>与系统相同</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>The language changes the next time Vennadel starts.</source>
        <translation>语言将在 Vennadel 下次启动时更改。</translation>
    </message>
    <message>
        <source>Text editor:</source>
        <translation>文本编辑器：</translation>
    </message>
    <message>
        <source>The system&apos;s application for plain text</source>
        <translation>系统的纯文本应用</translation>
    </message>
    <message>
        <source>F3 shows files:</source>
        <translation>F3 显示文件：</translation>
    </message>
    <message>
        <source>In a window of their own</source>
        <translation>在单独的窗口中</translation>
    </message>
    <message>
        <source>As a tile next to the panel</source>
        <translation>作为面板旁的图块</translation>
    </message>
    <message>
        <source>The terminal follows the active file panel</source>
        <translation>终端跟随当前文件面板</translation>
    </message>
    <message>
        <source>Folders in the history:</source>
        <translation>历史记录中的文件夹数：</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>系统颜色</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>外观：</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>With a theme, “As in the system” follows the theme, dark or light.</source>
        <translation>选择主题时，“与系统相同”会跟随主题的深色或浅色。</translation>
    </message>
    <message>
        <source>Active border:</source>
        <translation>活动边框：</translation>
    </message>
    <message>
        <source>Other borders:</source>
        <translation>其他边框：</translation>
    </message>
    <message>
        <source>Use the Theme&apos;s Colors</source>
        <translation>使用主题的颜色</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框：</translation>
    </message>
    <message>
        <source>Corners:</source>
        <translation>圆角：</translation>
    </message>
    <message>
        <source>The active tile glows in its color</source>
        <translation>活动图块以其颜色发光</translation>
    </message>
    <message>
        <source>Fade the other tiles:</source>
        <translation>淡化其他图块：</translation>
    </message>
    <message>
        <source>Flash the tile that gets the focus</source>
        <translation>获得焦点的图块闪烁一下</translation>
    </message>
    <message>
        <source>Super key:</source>
        <translation>Super 键：</translation>
    </message>
    <message>
        <source>Super is the modifier of the window&apos;s keys, like Super + Return for a new file panel.</source>
        <translation>Super 是窗口按键的修饰键，例如 Super + 回车 新建文件面板。</translation>
    </message>
    <message>
        <source>Show the workspaces as tabs</source>
        <translation>以标签页显示工作区</translation>
    </message>
    <message>
        <source>A bar above the tiles shows the workspaces of the window, by their names or folders; “+” starts a new one.</source>
        <translation>图块上方的栏按名称或文件夹显示窗口的工作区；“+”新建一个。</translation>
    </message>
    <message>
        <source>Resizing moves edges by:</source>
        <translation>调整大小时边缘移动：</translation>
    </message>
    <message>
        <source>Show hidden files</source>
        <translation>显示隐藏文件</translation>
    </message>
    <message>
        <source>Sizes in the status bar:</source>
        <translation>状态栏中的大小：</translation>
    </message>
    <message>
        <source>Exact, e.g. 4 831 207 424</source>
        <translation>精确，例如 4 831 207 424</translation>
    </message>
    <message>
        <source>Rounded, e.g. 4.83 GB</source>
        <translation>约数，例如 4.83 GB</translation>
    </message>
    <message>
        <source>Show the Git status in repositories</source>
        <translation>在仓库中显示 Git 状态</translation>
    </message>
    <message>
        <source>Check copies against the originals</source>
        <translation>将副本与原件核对</translation>
    </message>
    <message>
        <source>Reads both after copying, which takes longer; a move to another disk deletes the originals only then.</source>
        <translation>复制后读取两者，耗时更长；移动到其他磁盘时，只有核对后才删除原件。</translation>
    </message>
    <message>
        <source>Selecting by mask leaves the folders out</source>
        <translation>按掩码选择时不包括文件夹</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>图块</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>SftpMount</name>
    <message>
        <source>The connection has no server.</source>
        <translation>该连接没有服务器。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a server name that can be used.</source>
        <translation>“%1”不是可用的服务器名称。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a user name that can be used.</source>
        <translation>“%1”不是可用的用户名。</translation>
    </message>
    <message>
        <source>SFTP needs sshfs: install the sshfs package (for example sudo apt install sshfs).</source>
        <translation>SFTP 需要 sshfs：请安装 sshfs 软件包（例如 sudo apt install sshfs）。</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Nothing on this computer can share items (xdg-email isn&apos;t installed).</source>
        <translation>此计算机上没有可共享项目的程序（未安装 xdg-email）。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>The e-mail couldn&apos;t be started.</source>
        <translation>无法开始撰写电子邮件。</translation>
    </message>
    <message>
        <source>Only files can be sent, not folders.</source>
        <translation>只能发送文件，不能发送文件夹。</translation>
    </message>
</context>
<context>
    <name>SpaceMapDialog</name>
    <message>
        <source>Space Map</source>
        <translation>空间分布图</translation>
    </message>
    <message>
        <source>Enclosing Folder</source>
        <translation>上级文件夹</translation>
    </message>
    <message>
        <source>Backspace or Ctrl+Up</source>
        <translation>退格键或 Ctrl+上箭头</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>在面板中显示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>Scanning… %1 files, %2</source>
        <translation>正在扫描… %1 个文件，%2</translation>
    </message>
    <message>
        <source>%1 in %2 files</source>
        <translation>%1，共 %2 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n 个较小项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalEmulator</name>
    <message>
        <source>“%1” runs in a terminal, but no terminal emulator was found: install one (such as xterm), or name yours in the TERMINAL environment variable.</source>
        <translation>“%1”需要在终端中运行，但未找到终端模拟器：请安装一个（例如 xterm），或在 TERMINAL 环境变量中指定你的终端。</translation>
    </message>
</context>
<context>
    <name>TerminalTile</name>
    <message>
        <source>“%1” does not answer. The shell starts there once it does; close the tile to give up.</source>
        <translation>“%1”没有响应。一旦它响应，Shell 就会在那里启动；关闭窗格即可放弃。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”: %2. The shell started in your home folder.</source>
        <translation>无法打开“%1”：%2。Shell 已在您的主文件夹中启动。</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”: %2. The shell started in the root folder.</source>
        <translation>无法打开“%1”：%2。Shell 已在根文件夹中启动。</translation>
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
    <message>
        <source>%1
Ctrl+click to open the link</source>
        <translation>%1
Ctrl+单击打开链接</translation>
    </message>
</context>
<context>
    <name>TextViewerView</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>ThemeChooser</name>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>系统颜色</translation>
    </message>
</context>
<context>
    <name>ThemeSwatch</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>TileControls</name>
    <message>
        <source>Close Tile</source>
        <translation>关闭窗格</translation>
    </message>
    <message>
        <source>Restore Tile</source>
        <translation>还原窗格</translation>
    </message>
    <message>
        <source>Maximize Tile</source>
        <translation>最大化窗格</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizationDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>自定义工具栏</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>可用项目</translation>
    </message>
    <message>
        <source>Toolbar items</source>
        <translation>工具栏项目</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Available items:</source>
        <translation>可用项目：</translation>
    </message>
    <message>
        <source>Toolbar items:</source>
        <translation>工具栏项目：</translation>
    </message>
</context>
<context>
    <name>TourSteps</name>
    <message>
        <source>Welcome to Vennadel</source>
        <translation>欢迎使用 Vennadel</translation>
    </message>
    <message>
        <source>Instead of two fixed panels, Vennadel has tiles: as many file panels and terminals as you need. Each new tile splits the active one in half, so the window always stays filled. Super is %1 and can be changed in the settings.</source>
        <translation>Vennadel 没有两个固定的面板，而是图块：需要多少文件面板和终端就有多少。每个新图块会把当前图块一分为二，因此窗口总是被填满。Super 键为 %1，可在设置中更改。</translation>
    </message>
    <message>
        <source>New file panel</source>
        <translation>新建文件面板</translation>
    </message>
    <message>
        <source>New terminal</source>
        <translation>新建终端</translation>
    </message>
    <message>
        <source>Close the tile</source>
        <translation>关闭图块</translation>
    </message>
    <message>
        <source>Open a Second Panel</source>
        <translation>打开第二个面板</translation>
    </message>
    <message>
        <source>Arrange the Tiles</source>
        <translation>排列图块</translation>
    </message>
    <message>
        <source>Everything works without the mouse, the way a tiling window manager does, and the mouse can drag the gaps too. Each window has nine workspaces, sets of tiles of their own, shown as tabs above the tiles.</source>
        <translation>一切都可以不用鼠标完成，就像平铺式窗口管理器一样；鼠标也可以拖动间隙。每个窗口有九个工作区，各有自己的图块，以标签页显示在图块上方。</translation>
    </message>
    <message>
        <source>Move the focus, with all four arrows</source>
        <translation>移动焦点，四个方向键均可</translation>
    </message>
    <message>
        <source>Swap the tile with its neighbour</source>
        <translation>与相邻图块交换</translation>
    </message>
    <message>
        <source>Move the edge of the tile</source>
        <translation>移动图块的边缘</translation>
    </message>
    <message>
        <source>Show the tile alone</source>
        <translation>单独显示该图块</translation>
    </message>
    <message>
        <source>Go to a workspace</source>
        <translation>转到工作区</translation>
    </message>
    <message>
        <source>Terminals Next to the Panels</source>
        <translation>面板旁的终端</translation>
    </message>
    <message>
        <source>A terminal is a tile like any other, opened in the folder of the panel. One key takes it to the panel&apos;s folder, or it follows the panel by itself if you like. And “vennadel .” in any terminal shows its folder in Vennadel.</source>
        <translation>终端和其他图块一样，在面板的文件夹中打开。一个键就能把它带到面板的文件夹，也可以让它自动跟随面板。在任意终端中输入“vennadel .”即可在 Vennadel 中显示其文件夹。</translation>
    </message>
    <message>
        <source>New terminal in the panel&apos;s folder</source>
        <translation>在面板的文件夹中新建终端</translation>
    </message>
    <message>
        <source>Take the terminal to the panel&apos;s folder</source>
        <translation>将终端带到面板的文件夹</translation>
    </message>
    <message>
        <source>Install the Command Line Tool…</source>
        <translation>安装命令行工具…</translation>
    </message>
    <message>
        <source>Work Like in a Commander</source>
        <translation>像双栏文件管理器一样工作</translation>
    </message>
    <message>
        <source>Marks are apart from the cursor, operations work on the marked items or the one under the cursor. Copies wait in a queue that can be paused, nothing is overwritten without asking, and operations can be undone.</source>
        <translation>标记与光标相互独立，操作作用于已标记的项目或光标下的项目。复制在可暂停的队列中等待，未经询问不会覆盖任何内容，操作也可以撤销。</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <translation>转到另一个面板</translation>
    </message>
    <message>
        <source>Copy or move to the other panel</source>
        <translation>复制或移动到另一个面板</translation>
    </message>
    <message>
        <source>Mark the item and go on</source>
        <translation>标记该项目并继续</translation>
    </message>
    <message>
        <source>Mark by a mask, like *.jpg</source>
        <translation>按掩码标记，例如 *.jpg</translation>
    </message>
    <message>
        <source>Undo the last operation</source>
        <translation>撤销上一个操作</translation>
    </message>
    <message>
        <source>Find Anything</source>
        <translation>查找一切</translation>
    </message>
    <message>
        <source>A few letters are enough: the palette finds commands, folders and places, the jump goes to folders by parts of their paths.</source>
        <translation>几个字母就够了：命令面板可查找命令、文件夹和位置，跳转可按路径片段前往文件夹。</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>命令面板</translation>
    </message>
    <message>
        <source>Jump to a folder</source>
        <translation>跳转到文件夹</translation>
    </message>
    <message>
        <source>Folders used before</source>
        <translation>以前用过的文件夹</translation>
    </message>
    <message>
        <source>Type a path, Tab completes it</source>
        <translation>输入路径，Tab 自动补全</translation>
    </message>
    <message>
        <source>Search files, also inside archives</source>
        <translation>搜索文件，也包括压缩包内</translation>
    </message>
    <message>
        <source>Open the Command Palette</source>
        <translation>打开命令面板</translation>
    </message>
    <message>
        <source>Big Files and Logs</source>
        <translation>大文件和日志</translation>
    </message>
    <message>
        <source>The viewer opens files of gigabytes at once, shows code, JSON and logs in colors, and follows a growing log like “tail -f”. Quick View previews the item under the cursor in a tile while you go through the folder.</source>
        <translation>查看器可立即打开数 GB 的文件，以彩色显示代码、JSON 和日志，并像“tail -f”一样跟踪不断增长的日志。快速查看会在你浏览文件夹时于图块中预览光标下的项目。</translation>
    </message>
    <message>
        <source>View the file</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>View it in a tile next to the panel</source>
        <translation>在面板旁的图块中查看</translation>
    </message>
    <message>
        <source>Quick View, following the cursor</source>
        <translation>快速查看，跟随光标</translation>
    </message>
    <message>
        <source>Edit the file</source>
        <translation>编辑文件</translation>
    </message>
    <message>
        <source>Archives Are Folders</source>
        <translation>压缩包就是文件夹</translation>
    </message>
    <message>
        <source>Zip, 7z, rar, tar, iso and more open like folders. Copy items out or drag files in, and a file edited inside an archive is saved back into it.</source>
        <translation>Zip、7z、rar、tar、iso 等可以像文件夹一样打开。可以把项目复制出来或把文件拖进去，在压缩包内编辑的文件会保存回压缩包。</translation>
    </message>
    <message>
        <source>Go into the archive</source>
        <translation>进入压缩包</translation>
    </message>
    <message>
        <source>Extract to the other panel</source>
        <translation>解压到另一个面板</translation>
    </message>
    <message>
        <source>Edit a file inside, saved back</source>
        <translation>编辑其中的文件并存回</translation>
    </message>
    <message>
        <source>Open the archive in its application instead</source>
        <translation>改为用其应用打开压缩包</translation>
    </message>
    <message>
        <source>Tools at Hand</source>
        <translation>趁手的工具</translation>
    </message>
    <message>
        <source>Checksums, comparing two files and the map of the space taken are in the File and View menus. Folders in Git show the branch and the status of each file.</source>
        <translation>校验和、两个文件的比较以及空间占用图位于“文件”和“显示”菜单中。Git 中的文件夹会显示分支和每个文件的状态。</translation>
    </message>
    <message>
        <source>Rename many items with a pattern</source>
        <translation>按模式重命名多个项目</translation>
    </message>
    <message>
        <source>Compare and synchronize folders</source>
        <translation>比较并同步文件夹</translation>
    </message>
    <message>
        <source>Permissions, owner and dates</source>
        <translation>权限、所有者和日期</translation>
    </message>
    <message>
        <source>Preview the item</source>
        <translation>预览该项目</translation>
    </message>
    <message>
        <source>Servers and Disks</source>
        <translation>服务器和磁盘</translation>
    </message>
    <message>
        <source>Connect to SMB, NFS, WebDAV, FTP and SFTP servers, kept in a list of your own. Favorites, volumes and servers are a key away.</source>
        <translation>连接到 SMB、NFS、WebDAV、FTP 和 SFTP 服务器，并保存在你自己的列表中。收藏夹、卷和服务器一键可达。</translation>
    </message>
    <message>
        <source>Connect to a server</source>
        <translation>连接到服务器</translation>
    </message>
    <message>
        <source>Favorites, volumes and servers</source>
        <translation>收藏夹、卷和服务器</translation>
    </message>
    <message>
        <source>Add the folder to the favorites</source>
        <translation>将文件夹添加到收藏夹</translation>
    </message>
    <message>
        <source>Connect to a Server…</source>
        <translation>连接到服务器…</translation>
    </message>
    <message>
        <source>Make It Yours</source>
        <translation>打造你自己的风格</translation>
    </message>
    <message>
        <source>Choose a theme for the borders, the panels and the terminals. Every key can be changed in the settings, where keys used twice show in red. Commands of your own and the toolbar are set there too.</source>
        <translation>为边框、面板和终端选择主题。每个按键都可以在设置中更改，重复使用的按键会显示为红色。你自己的命令和工具栏也在那里设置。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>TourWindowController</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>跳过导览</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>入门导览</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Start Using Vennadel</source>
        <translation>开始使用 Vennadel</translation>
    </message>
</context>
<context>
    <name>TransferRow</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Paused: %@</source>
        <translation>已暂停：%@</translation>
    </message>
    <message>
        <source>%@ – %lld%%</source>
        <translation>%@ – %lld%%</translation>
    </message>
    <message>
        <source>  (+%lld)</source>
        <translation>  （+%lld）</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>较新</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>较大</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>File operations</source>
        <translation>文件操作</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>TransfersViewController</name>
    <message>
        <source>No file operations</source>
        <translation>没有文件操作</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>文件操作</translation>
    </message>
</context>
<context>
    <name>TreemapView</name>
    <message>
        <source>Space map</source>
        <translation>空间分布图</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>文件夹是空的。</translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n items couldn&apos;t be put back.</source>
        <translation>
            <numerusform>有 %n 个项目无法放回原处。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserCommandRunner</name>
    <message>
        <source>Commands work on files, not on items of archives.</source>
        <translation>命令只能作用于文件，不能作用于压缩包中的项目。</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be typed into a terminal.</source>
        <translation>无法将“%1”输入到终端中。</translation>
    </message>
    <message>
        <source>A name in it holds a control character, which the terminal would act on.</source>
        <translation>其中某个名称包含控制字符，终端会对其作出响应。</translation>
    </message>
    <message>
        <source>Running “%1”…</source>
        <translation>正在运行“%1”…</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be started.</source>
        <translation>无法启动“%1”。</translation>
    </message>
    <message>
        <source>“%1” was stopped by signal %2.</source>
        <translation>“%1”被信号 %2 终止。</translation>
    </message>
    <message>
        <source>“%1” ended with error %2.</source>
        <translation>“%1”以错误 %2 结束。</translation>
    </message>
    <message>
        <source>“%1” is done.</source>
        <translation>“%1”已完成。</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t run.</source>
        <translation>“%1”未运行。</translation>
    </message>
</context>
<context>
    <name>VennadelIntents</name>
    <message>
        <source>Only files and folders on this computer can be used.</source>
        <translation>只能使用此计算机上的文件和文件夹。</translation>
    </message>
    <message>
        <source>The copy didn&apos;t finish: %1</source>
        <translation>复制未完成：%1</translation>
    </message>
    <message>
        <source>Only programs of the same user may ask this.</source>
        <translation>只有同一用户的程序才能发出此请求。</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>“%1”不是文件夹。</translation>
    </message>
    <message>
        <source>no Vennadel window is open</source>
        <translation>没有打开的 Vennadel 窗口</translation>
    </message>
</context>
<context>
    <name>ViewerFindBar</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Previous (Shift+Return, Shift+Ctrl+G)</source>
        <translation>上一个（Shift+回车，Shift+Ctrl+G）</translation>
    </message>
    <message>
        <source>Next (Return, Ctrl+G)</source>
        <translation>下一个（回车，Ctrl+G）</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>查找状态</translation>
    </message>
    <message>
        <source>Close the search (Esc)</source>
        <translation>关闭查找（Esc）</translation>
    </message>
</context>
<context>
    <name>ViewerTile</name>
    <message>
        <source>Viewer</source>
        <translation>查看器</translation>
    </message>
    <message>
        <source>File summary</source>
        <translation>文件概要</translation>
    </message>
    <message>
        <source>Find in the file. Keys: Ctrl+F or /</source>
        <translation>在文件中查找。按键：Ctrl+F 或 /</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Keep the end of the file in view while it grows, like tail -f. Key: F</source>
        <translation>文件增长时始终显示文件末尾，类似 tail -f。按键：F</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Open in Window</source>
        <translation>在窗口中打开</translation>
    </message>
    <message>
        <source>Show as Tile</source>
        <translation>以窗格显示</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>%1 lines · %2 · indexed %3%</source>
        <translation>%1 行 · %2 · 已索引 %3%</translation>
    </message>
    <message>
        <source>%1 lines · %2</source>
        <translation>%1 行 · %2</translation>
    </message>
    <message>
        <source>1 line · %1 · indexed %2%</source>
        <translation>1 行 · %1 · 已索引 %2%</translation>
    </message>
    <message>
        <source>1 line · %1</source>
        <translation>1 行 · %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Line %1, from the other end</source>
        <translation>第 %1 行（从另一端继续）</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>VolumeTable</name>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>文件系统</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Comparing needs two file panels.</source>
        <translation>比较需要两个文件面板。</translation>
    </message>
    <message>
        <source>Open a second panel with %1 first.</source>
        <translation>请先用 %1 打开第二个面板。</translation>
    </message>
    <message>
        <source>Only folders can be compared, not archives or search results.</source>
        <translation>只能比较文件夹，不能比较压缩包或搜索结果。</translation>
    </message>
    <message>
        <source>The folders couldn&apos;t be synchronized.</source>
        <translation>无法同步文件夹。</translation>
    </message>
    <message>
        <source>%1 items changed since the comparison and were left alone.</source>
        <translation>%1 个项目在比较后已更改，未作处理。</translation>
    </message>
</context>
<context>
    <name>WindowPalette</name>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>工作区 %1</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Type a command, place, workspace or folder</source>
        <translation>输入命令、位置、工作区或文件夹</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Type parts of a folder&apos;s path</source>
        <translation>输入文件夹路径的片段</translation>
    </message>
</context>
<context>
    <name>WindowPlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接到 %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to “%1”.</source>
        <translation>无法连接到“%1”。</translation>
    </message>
    <message>
        <source>Disconnect “%1”?</source>
        <translation>断开“%1”？</translation>
    </message>
    <message>
        <source>Panels, terminals or copies are still using it; they lose their folder when it is disconnected.</source>
        <translation>仍有面板、终端或复制任务在使用它；断开后它们将失去所在的文件夹。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Couldn&apos;t disconnect “%1”.</source>
        <translation>无法断开“%1”。</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t found.</source>
        <translation>未找到“%1”。</translation>
    </message>
    <message>
        <source>Change the app of the tool in the settings.</source>
        <translation>请在设置中更改该工具的应用。</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be started.</source>
        <translation>无法启动“%1”。</translation>
    </message>
</context>
<context>
    <name>WorkspaceTabBar</name>
    <message>
        <source>Workspaces</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>新建工作区</translation>
    </message>
    <message>
        <source>Rename Workspace…</source>
        <translation>重命名工作区…</translation>
    </message>
    <message>
        <source>Move Workspace to New Window</source>
        <translation>将工作区移到新窗口</translation>
    </message>
    <message>
        <source>Close Workspace…</source>
        <translation>关闭工作区…</translation>
    </message>
</context>
<context>
    <name>WorkspaceTabView</name>
    <message>
        <source>Workspace %1</source>
        <translation>工作区 %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceToolbar</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Folder History</source>
        <translation>文件夹历史记录</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>查看文件</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>编辑文件</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>New File Panel</source>
        <translation>新建文件面板</translation>
    </message>
    <message>
        <source>New Terminal</source>
        <translation>新建终端</translation>
    </message>
    <message>
        <source>Sync Terminal</source>
        <translation>同步终端</translation>
    </message>
    <message>
        <source>Toggle Split</source>
        <translation>切换拆分方向</translation>
    </message>
    <message>
        <source>Fullscreen Tile</source>
        <translation>窗格全屏</translation>
    </message>
    <message>
        <source>Close Tile</source>
        <translation>关闭窗格</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>可变间隔</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there (%1).</source>
        <translation>活动面板的文件夹。输入路径并按回车键即可前往（%1）。</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there.</source>
        <translation>活动面板的文件夹。输入路径并按回车键即可前往。</translation>
    </message>
    <message>
        <source>Open the selected items in %1</source>
        <translation>在 %1 中打开所选项目</translation>
    </message>
    <message>
        <source>Open the folder in %1</source>
        <translation>在 %1 中打开文件夹</translation>
    </message>
    <message>
        <source>%1 (%2; %3 in a terminal)</source>
        <translation>%1（%2；在终端中为 %3）</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there (%1; %2 in a terminal).</source>
        <translation>活动面板的文件夹。输入路径并按回车键即可前往（%1；在终端中为 %2）。</translation>
    </message>
</context>
<context>
    <name>WorkspaceWindowController</name>
    <message>
        <source>There&apos;s no terminal to sync.</source>
        <translation>没有可同步的终端。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Press %1 to open a file panel.</source>
        <translation>按 %1 打开文件面板。</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>工作区 %1</translation>
    </message>
    <message>
        <source>Moved to workspace %1</source>
        <translation>已移到工作区 %1</translation>
    </message>
    <message>
        <source>Rename Workspace</source>
        <translation>重命名工作区</translation>
    </message>
    <message>
        <source>Name of workspace %1</source>
        <translation>工作区 %1 的名称</translation>
    </message>
    <message>
        <source>Shown when switching to it and in the command palette. Empty for none.</source>
        <translation>切换到该工作区时以及在命令面板中显示。留空表示不设名称。</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>工作区名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close workspace %1?</source>
        <translation>关闭工作区 %1？</translation>
    </message>
    <message>
        <source>Its tiles close, and the terminals in it end.</source>
        <translation>其中的窗格将关闭，终端也将结束。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open one with %1.</source>
        <translation>按 %1 可打开一个。</translation>
    </message>
    <message>
        <source>There&apos;s no file panel to sync.</source>
        <translation>没有可同步的文件面板。</translation>
    </message>
    <message>
        <source>The terminal is busy.</source>
        <translation>终端正忙。</translation>
    </message>
    <message>
        <source>A program runs in it, its folder changes once it&apos;s back at the prompt.</source>
        <translation>其中有程序正在运行，回到命令提示符后才会切换文件夹。</translation>
    </message>
    <message>
        <source>Copies or moves are still in progress.</source>
        <translation>仍有复制或移动操作正在进行。</translation>
    </message>
    <message>
        <source>Closing the window cancels them. Items already copied stay, the item being copied is removed.</source>
        <translation>关闭窗口会取消这些操作。已复制的项目会保留，正在复制的项目将被移除。</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
</TS>

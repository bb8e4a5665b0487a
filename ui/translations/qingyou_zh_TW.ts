<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>BookSearchDialog</name>
    <message>
        <source>全书搜索</source>
        <translation>全書搜尋</translation>
    </message>
    <message>
        <source>在全书34个章节中查找文字，选择一条结果即可打开该章节并定位到找到的地方</source>
        <translation>在全書34個章節中搜尋文字，選擇一筆結果即可開啟該章節並移到找到的位置</translation>
    </message>
    <message>
        <source>输入要在全书中查找的文字</source>
        <translation>輸入要在全書中搜尋的文字</translation>
    </message>
    <message>
        <source>搜索内容</source>
        <translation>搜尋內容</translation>
    </message>
    <message>
        <source>输入文字后即列出全书中所有出现的地方</source>
        <translation>輸入文字後即列出全書中所有出現的位置</translation>
    </message>
    <message>
        <source>搜索结果</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>每条结果注明所在章节和前后文；回车或双击打开，F3 下一处，Shift+F3 上一处</source>
        <translation>每筆結果註明所在章節和前後文；按 Enter 或按兩下開啟，F3 下一筆，Shift+F3 上一筆</translation>
    </message>
    <message>
        <source>上一处</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>打开上一条结果（Shift+F3）</source>
        <translation>開啟上一筆結果（Shift+F3）</translation>
    </message>
    <message>
        <source>下一处</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>打开下一条结果（F3）</source>
        <translation>開啟下一筆結果（F3）</translation>
    </message>
    <message>
        <source>全书中没有找到“%1”</source>
        <translation>全書中找不到「%1」</translation>
    </message>
    <message>
        <source>共 %1 处</source>
        <translation>共 %1 筆</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>查找栏</source>
        <translation>尋找列</translation>
    </message>
    <message>
        <source>在当前显示的正文中查找文字</source>
        <translation>在目前顯示的內文中尋找文字</translation>
    </message>
    <message>
        <source>在本节中查找</source>
        <translation>在本節中尋找</translation>
    </message>
    <message>
        <source>查找内容</source>
        <translation>尋找內容</translation>
    </message>
    <message>
        <source>查找结果</source>
        <translation>尋找結果</translation>
    </message>
    <message>
        <source>上一处</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>跳到上一处匹配（Shift+F3）</source>
        <translation>跳到上一個相符項目（Shift+F3）</translation>
    </message>
    <message>
        <source>下一处</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>跳到下一处匹配（F3）</source>
        <translation>跳到下一個相符項目（F3）</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>关闭查找栏</source>
        <translation>關閉尋找列</translation>
    </message>
    <message>
        <source>关闭查找栏（Esc）</source>
        <translation>關閉尋找列（Esc）</translation>
    </message>
    <message>
        <source>没有找到</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>第 %1 / %2 处</source>
        <translation>第 %1 / %2 筆</translation>
    </message>
    <message>
        <source>共 %1 处</source>
        <translation>共 %1 筆</translation>
    </message>
    <message>
        <source>输入要在本节中查找的文字；回车查找下一处，Shift+回车查找上一处</source>
        <translation>輸入要在本節中尋找的文字；按 Enter 尋找下一個，按 Shift+Enter 尋找上一個</translation>
    </message>
</context>
<context>
    <name>EditionSwitch</name>
    <message>
        <source>简体 / 繁體</source>
        <translation>簡體 / 繁體</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>粘贴的文字太长，只粘贴了开头的 %1 个字。</source>
        <translation>貼上的文字太長，只貼上了開頭的 %1 個字。</translation>
    </message>
    <message>
        <source>本书内容仅供参考，不能代替医生的诊断和治疗；身体不适，请及时就医。</source>
        <translation>本書內容僅供參考，不能代替醫師的診斷和治療；身體不適，請及時就醫。</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>向左滚动标签</source>
        <translation>向左捲動標籤</translation>
    </message>
    <message>
        <source>向右滚动标签</source>
        <translation>向右捲動標籤</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>朗读</source>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>语速</source>
        <translation>語速</translation>
    </message>
    <message>
        <source>较慢</source>
        <translation>較慢</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>较快</source>
        <translation>較快</translation>
    </message>
    <message>
        <source>无法朗读：没有找到中文语音。请在 Windows 设置的“时间和语言 &gt; 语音”中添加中文语音。</source>
        <translation>無法朗讀：找不到中文語音。請在 Windows 設定的「時間與語言 &gt; 語音」中新增中文語音。</translation>
    </message>
    <message>
        <source>无法朗读：没有找到中文语音。请安装：sudo apt install speech-dispatcher espeak-ng</source>
        <translation>無法朗讀：找不到中文語音。請安裝：sudo apt install speech-dispatcher espeak-ng</translation>
    </message>
    <message>
        <source>无法朗读：没有找到语音引擎。请在 Windows 设置的“时间和语言 &gt; 语音”中添加中文语音。</source>
        <translation>無法朗讀：找不到語音引擎。請在 Windows 設定的「時間與語言 &gt; 語音」中新增中文語音。</translation>
    </message>
    <message>
        <source>无法朗读：没有找到语音引擎。请安装：sudo apt install qt6-speech-speechd-plugin speech-dispatcher espeak-ng</source>
        <translation>無法朗讀：找不到語音引擎。請安裝：sudo apt install qt6-speech-speechd-plugin speech-dispatcher espeak-ng</translation>
    </message>
    <message>
        <source>无法朗读：这个版本没有朗读功能。</source>
        <translation>無法朗讀：這個版本沒有朗讀功能。</translation>
    </message>
    <message>
        <source>朗读中断：语音服务出了错。</source>
        <translation>朗讀中斷：語音服務出了錯。</translation>
    </message>
</context>
</TS>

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
    <name>TForm1</name>
    <message>
        <source>简体 / 繁體</source>
        <translation>簡體 / 繁體</translation>
    </message>
</context>
</TS>

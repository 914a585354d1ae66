<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ArchiveExtraction</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n smaller item</numerusform>
            <numerusform>%n smaller items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderHistoryPopover</name>
    <message numerus="yes">
        <source>Show All (%n more)</source>
        <translation>
            <numerusform>Show All (%n more)</numerusform>
            <numerusform>Show All (%n more)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemContextMenu</name>
    <message numerus="yes">
        <source>%n Items</source>
        <translation>
            <numerusform>%n Item</numerusform>
            <numerusform>%n Items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelCompression</name>
    <message numerus="yes">
        <source>Compressing %n items…</source>
        <translation>
            <numerusform>Compressing %n item…</numerusform>
            <numerusform>Compressing %n items…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelQuestions</name>
    <message numerus="yes">
        <source>Delete %n items immediately?</source>
        <translation>
            <numerusform>Delete %n item immediately?</numerusform>
            <numerusform>Delete %n items immediately?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpaceMapDialog</name>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n smaller item</numerusform>
            <numerusform>%n smaller items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message numerus="yes">
        <source>%n items couldn&apos;t be put back.</source>
        <translation>
            <numerusform>%n item couldn&apos;t be put back.</numerusform>
            <numerusform>%n items couldn&apos;t be put back.</numerusform>
        </translation>
    </message>
</context>
</TS>

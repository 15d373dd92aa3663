<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DCA</name>
    <message>
        <source>DCA编组</source>
        <translation>DCA编组</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
</context>
</TS>

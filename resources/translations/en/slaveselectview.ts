<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>通道</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Fx</translation>
    </message>
    <message>
        <source>数字通道</source>
        <translation>DIGITAL</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>OUT</translation>
    </message>
</context>
<context>
    <name>QToolButton</name>
    <message>
        <source>静音</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>PFL</translation>
    </message>
    <message>
        <source>进入</source>
        <translation>ENTER</translation>
    </message>
</context>
</TS>

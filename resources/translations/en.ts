<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NetWorkDialog</name>
    <message>
        <source>网络设置</source>
        <translation>Network...</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>目标IP地址：</source>
        <translation>IP address：</translation>
    </message>
    <message>
        <source>目标端口号：</source>
        <translation>Port number：</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Versions：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date：</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>关</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>推子前</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>推子后</source>
        <translation>Post</translation>
    </message>
</context>
</TS>

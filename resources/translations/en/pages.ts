<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>正在操作48V？</source>
        <translation>You are operating 48V!</translation>
    </message>
    <message>
        <source>正在操作Linked？</source>
        <translation>You are operating Linked!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DCA</name>
    <message>
        <source>DCA编组</source>
        <translation>Assignment DCA</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>MUTE</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>clear</translation>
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
